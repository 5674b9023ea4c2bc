/*
 * Holds the built-in skills as one compile-time table, with a view of its leading rows for map
 * drops. The view copies nothing and goes by position alone, so the order of the rows carries
 * meaning.
 */
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace Halvenor {

// Both views point at string literals, so an id taken from a row stays valid for the whole run.
// SkillBookInfo depends on this.
struct BuiltInSkill {
  /// The key in saves, skill-book ids and the skill table.
  std::string_view id;
  std::string_view name;
};

// A new skill that drops on maps belongs among the leading rows, with the 40 below raised to
// match. Inserting it there without that would push DaoYuanJiaChi, the fortieth row, out of the
// drops. Lottery skills go after them.
inline constexpr auto kBuiltInSkills = std::to_array<BuiltInSkill>({
    {"SuiMuJin", "碎木劲"},
    {"LieShiQuan", "裂石拳"},
    {"LieYanHongTianZhang", "烈焰轰天掌"},
    {"HanMangCi", "寒芒刺"},
    {"YouYingJueShaGong", "幽影绝杀功"},
    {"CangYanBengMieQuan", "苍岩崩灭拳"},
    {"BenLeiZhan", "奔雷斩"},
    {"FenTianJue", "焚天诀"},
    {"LieYuKuangShaShu", "烈狱狂杀术"},
    {"MieHunJi", "灭魂击"},
    {"WanJianChuanXin", "万剑穿心"},
    {"BiLuoFenXiaoGong", "碧落焚霄功"},
    {"XingHePo", "星河破"},
    {"HunDunZhan", "混沌斩"},
    {"TaiGuShiShenJue", "太古弑神诀"},
    {"XieLiJue", "卸力诀"},
    {"RuoGuRouShenZhou", "弱骨柔身咒"},
    {"PoFangShu", "破防术"},
    {"DuanJinSanYuanGong", "断劲散元功"},
    {"ShiGuHanJin", "蚀骨寒劲"},
    {"DuShaQinTiShu", "毒煞侵体术"},
    {"ShuaiLiZhou", "衰力咒"},
    {"SuiYuanSanGong", "碎元散功"},
    {"NiDaoCuoWeiJue", "逆道挫威诀"},
    {"ZhuTianShuaiSha", "诸天衰煞"},
    {"CangMingShiYuanFa", "苍冥噬元法"},
    {"JiMieXiaoDaoGong", "寂灭削道功"},
    {"TianDaoFaMai", "天道伐脉"},
    {"QiangShenJue", "强身诀"},
    {"YuQiZengGongJue", "御气增攻诀"},
    {"NingShenJuLiGong", "凝神聚力功"},
    {"XunYingTiSu", "迅影提速"},
    {"GuYuanZengWei", "固元增威"},
    {"LingYunZengFu", "灵韵增幅"},
    {"BaTiZengFuShu", "霸体增幅术"},
    {"ZhanTiShengHua", "战体升华"},
    {"TaiXuNingShenJue", "太虚凝神诀"},
    {"XianDaoCiFu", "仙道赐福"},
    {"WanShenHuTiGong", "万神护体功"},
    {"DaoYuanJiaChi", "道源加持"},
    {"HongMengGuiYiJue", "鸿蒙归一诀"},
    {"TaiCangZhenShiGong", "太苍镇世功"},
    {"JiMieFenTianJing", "寂灭焚天经"},
    {"WanJieBuMieTi", "万劫不灭体"},
    {"YouYuanShiDaoDian", "幽渊蚀道典"},
    {"QianKunDingXuanGong", "乾坤定玄功"},
    {"LunHuiDuEZhang", "轮回渡厄章"},
    {"WuWangShengDaoShu", "无妄圣道书"},
});

/// The skills whose books drop on the maps. The last eight come only from the lottery.
inline constexpr auto kMapDropSkills = std::span(kBuiltInSkills).first<40>();

}  // namespace Halvenor

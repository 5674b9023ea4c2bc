// Plays at random. HALVENOR_ABUSE_INPUTS raises the inputs of each test, and HALVENOR_ABUSE_SEED picks other ones.

#include <cstdlib>

#include "app/connected_game.h"
#include "base/text.h"

namespace Halvenor {
namespace {

using testing::Each;
using testing::IsEmpty;
using testing::StartsWith;

/// A long run starts afresh this often, since the server may have deleted the character that it began with.
constexpr int kInputsOfACharacter = 2'500;
constexpr int kInputsBetweenChecks = 50;

// std::stoi throws when the value does not begin with a number, so a mistyped setting does not
// quietly become the fallback.
int Setting(const char* variable, int fallback) {
  const char* value = std::getenv(variable);
  return value != nullptr ? std::stoi(value) : fallback;
}

void CollectControls(const SceneObject& parent, std::vector<const SceneObject*>& controls) {
  for (const auto& child : parent.Children()) {
    // Skips the whole branch, since nothing under an inactive object can be visible.
    if (!child->IsActive()) continue;
    if (child->Get<Control>() != nullptr) controls.push_back(child.get());
    CollectControls(*child, controls);
  }
}

// Runs one game against one server, starting from the player that the test's parameter makes. The
// inputs, the network's faults, the server's moods and the restarts all draw from dice_, so one
// draw added or moved changes everything after it for the same seed.
class Abuse : public Journey, public testing::WithParamInterface<PlayerState (*)()> {
 protected:
  void StartAfresh() {
    // The running game ends before its files are deleted.
    game.reset();
    std::filesystem::remove_all(directory.Root());
    server.Restart(Welcoming());
    wasDeleted_ = false;
    Start(GetParam()());
    MakeNetworkUnreliable();
  }

  void GiveOneInput() {
    // When no text is typed, 62 in 100 inputs tap a control, 8 tap anywhere, 6 drag and 24 wait.
    const auto kind = dice_.Between(1, 100);
    if (InputField* field = game->scene.Input().FocusedField(); field != nullptr && OneIn(2)) {
      Type(*field);
    } else if (kind <= 62) {
      game->driver.Tap(PointOnAControl());
    } else if (kind <= 70) {
      game->driver.Tap(AnyPoint());
    } else if (kind <= 76) {
      const Vec2 from = PointOnAControl();
      game->driver.Drag(from, AnyPoint());
    } else {
      // The long wait reaches the polling and the automatic upload.
      game->Wait(OneIn(500) ? 700s : dice_.Between(0, 1500) * 1ms);
    }
    if (OneIn(10)) game->scene.Draw();
  }

  void MaybeUpsetTheWorld() {
    if (OneIn(300)) ChangeTheServersMind();
    if (!OneIn(game->IsVisible("ProfilePanel") ? 500 : 40)) return;
    // Judges the save as the running game left it, before the next start can touch it. A failed
    // assertion only returns from CheckSave, so the restart still follows.
    CheckSave();
    Start();
    MakeNetworkUnreliable();
  }

  void CheckSave() {
    // Only the server's command leaves the device without a save, and the game then asks for a name.
    const SaveLoadResult load = game->Load();
    // Both are needed: until the game has heard of the deletion, its save must still load.
    const bool cleared = wasDeleted_ && game->IsVisible("CreateNameDialog");
    ASSERT_EQ(load.status, cleared ? SaveLoadStatus::NotFound : SaveLoadStatus::Loaded) << load.error;
    ASSERT_THAT(game->log.warnings, Each(StartsWith("Failed to request")));
    ASSERT_THAT(server.Warnings(), IsEmpty());
    // Typing and the server's moods use the code as of the latest check.
    saveCode_ = load.playerState.identity.saveCode;
  }

  // Must stay declared before dice_, which is initialized from it.
  const int seed = Setting("HALVENOR_ABUSE_SEED", 1);

 private:
  static ServerSettings Welcoming() {
    return {.redeemCodes = {{.code = "GIFT", .rewards = {{.type = "Crystals", .quantity = 1'000'000}}}}};
  }

  bool OneIn(int count) { return dice_.Between(1, count) == 1; }

  template <typename Rows>
  auto AnyOf(const Rows& rows) {
    // Returns a copy, so the rows may be a temporary, like the array of deliveries below.
    return rows.at(dice_.Index(rows.size()));
  }

  Vec2 AnyPoint() {
    return {static_cast<float>(dice_.Between(-20, 1100)), static_cast<float>(dice_.Between(-20, 1940))};
  }

  /// Blind taps would mostly close windows, so this looks for a control that nothing covers.
  Vec2 PointOnAControl() {
    // Bounds are current only after a layout, because grids and scroll views move their objects
    // there.
    game->scene.UpdateLayout();
    std::vector<const SceneObject*> controls;
    CollectControls(game->root, controls);
    for (int attempt = 0; attempt < 20 && !controls.empty(); ++attempt) {
      const SceneObject* control = AnyOf(controls);
      const Vec2 point = control->Bounds().Center();
      const SceneObject* hit = game->scene.HitTest(point);
      // The hit may also be a direct child of the control, such as its label. Controls whose
      // centre is covered or masked fail this test, and another is drawn.
      if (hit != nullptr && (hit == control || hit->Parent() == control)) return point;
    }
    return AnyPoint();
  }

  void Type(InputField& field) {
    // Among these are a number too large for 64 bits, a lone space, an unclosed tag, a byte that
    // is invalid in UTF-8 and a very long name.
    const std::vector<std::string> texts{"青岚", "7",           "-1",       "99999999999999999999",
                                         " ",    "<color=red>", "😀\xff\n", std::string(300, 'a')};
    // A quarter of the calls press a key, another quarter (3/4 × 1/3) type an odd text, and half
    // enter a useful word.
    if (OneIn(4)) {
      game->driver.Press(OneIn(2) ? EditKey::Enter : EditKey::Backspace);
    } else if (OneIn(3)) {
      game->driver.Type(AnyOf(texts));
    } else {
      // One word serves as a name, a gift code and a password, so that those requests succeed now and then.
      field.SetText("");
      game->driver.Type(field.Object().Name() == "DownloadSaveCodeInput" ? saveCode_ : "GIFT");
    }
  }

  void MakeNetworkUnreliable() {
    game->random = SeededRandom(static_cast<std::uint64_t>(dice_.Between(0, 1'000'000)));
    game->network = [this](const HttpRequest&) {
      // A third of the requests go wrong, a ninth in each way. The draw is made anew for every
      // request.
      return OneIn(3) ? AnyOf(std::array{Delivery::Hold, Delivery::LoseRequest, Delivery::LoseAnswer})
                      : Delivery::Deliver;
    };
  }

  void ChangeTheServersMind() {
    // Starting from the welcoming settings lifts any earlier mood, so at most one is in force;
    // nine of the twelve draws bring none.
    ServerSettings settings = Welcoming();
    const auto mood = dice_.Between(1, 12);
    if (mood == 1) settings.minimumClientVersion = "99";
    if (mood == 2) settings.lockedSaveCodes = {saveCode_};
    if (mood == 3) settings.deletedSaveCodes = {saveCode_};
    // Stays set after later restarts, since the device may have lost its save while the deletion
    // was in force.
    wasDeleted_ = wasDeleted_ || mood == 3;
    server.Restart(settings);
  }

  SeededRandom dice_{static_cast<std::uint64_t>(seed)};
  std::string saveCode_;
  bool wasDeleted_ = false;
};

TEST_P(Abuse, NeverCrashesOrLosesTheSave) {
  const int inputs = Setting("HALVENOR_ABUSE_INPUTS", 1'500);
  // Stops at the first failure, whose trace names the seed and the input to repeat.
  for (int input = 0; input < inputs && !HasFailure(); ++input) {
    SCOPED_TRACE(Concat("seed ", seed, ", input ", input));
    if (input % kInputsOfACharacter == 0) StartAfresh();
    GiveOneInput();
    MaybeUpsetTheWorld();
    // Counting from one checks after input 2,499 too, just before a fresh start would discard that
    // character's save.
    if ((input + 1) % kInputsBetweenChecks == 0) CheckSave();
  }
}

INSTANTIATE_TEST_SUITE_P(From, Abuse, testing::Values(&NewPlayer, &LatePlayer),
                         [](const auto& test) { return test.index == 0 ? "ANewSave" : "ALateSave"; });

}  // namespace
}  // namespace Halvenor

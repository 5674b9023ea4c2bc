/*
 * Plays the part of a player's finger and keyboard for a scene. A path is matched against the
 * object tree, the object is scrolled to and checked for being visible and uncovered, and the
 * click then becomes a pointer press at a point that can be seen. Typing goes to the field that
 * the scene's input router reports as focused, so a field has to gain the focus first. Taps and
 * keys leave the clock alone; `Wait` moves it and runs the scheduler up to a fixed end time.
 */
#include "drive/driver.h"

#include <algorithm>
#include <string>

#include "base/text.h"
#include "host/renderer.h"
#include "uikit/scroll_view.h"

namespace Halvenor {
namespace {

/// Whether the object's path ends with `path`. Names are compared from the end, so they may contain slashes.
bool PathEndsWith(const SceneObject& object, std::string_view path) {
  // The rest of the path is this one name, so every part has matched.
  if (path == object.Name()) return true;
  if (object.Parent() == nullptr || !path.ends_with(object.Name())) return false;
  // For "Panel/CloseButton" and an object named CloseButton this leaves "Panel/". The slash is
  // then required, so "MyCloseButton" does not match, and the parent is asked about "Panel".
  path.remove_suffix(object.Name().size());
  return path.ends_with('/') && PathEndsWith(*object.Parent(), path.substr(0, path.size() - 1));
}

// Walks depth first and adds a parent before its children. `parent` itself is not tested, so a
// search from the root cannot return the root. The pointers are borrowed from the tree.
void CollectMatches(const SceneObject& parent, std::string_view path, std::vector<SceneObject*>& matches) {
  for (const auto& child : parent.Children()) {
    if (PathEndsWith(*child, path)) matches.push_back(child.get());
    CollectMatches(*child, path, matches);
  }
}

// Narrows the matches to the preferred ones, but leaves them alone when none is preferred, so a
// list with matches never becomes empty.
template <typename Predicate>
void Prefer(std::vector<SceneObject*>& matches, Predicate preferred) {
  if (std::ranges::any_of(matches, preferred)) std::erase_if(matches, std::not_fn(preferred));
}

// An object counts as under itself, and null is under nothing.
bool IsAtOrUnder(const SceneObject* object, const SceneObject& ancestor) {
  while (object != nullptr && object != &ancestor) object = object->Parent();
  return object != nullptr;
}

/// A tap reaches the target when it lands on or in it, or falls through it, as through a caption, to what holds it.
bool Reaches(const SceneObject* hit, const SceneObject& target) {
  // Null passes here, so a caller that gets false may dereference `hit`.
  return hit == nullptr || IsAtOrUnder(hit, target) || IsAtOrUnder(&target, *hit);
}

}  // namespace

void Driver::Tap(Vec2 point) { Drag(point, point); }

void Driver::Drag(Vec2 from, Vec2 to) {
  // Objects destroyed earlier go away here, so a reference to one must not be used after a tap.
  setup_.scene.FreeDestroyedObjects();
  InputRouter& input = setup_.scene.Input();
  input.PointerDown(from);
  input.PointerUp(to);
}

void Driver::Click(std::string_view path) {
  const SceneObject& target = Find(path);
  if (!target.IsVisible()) throw DriveError(Concat(path, " is hidden"));
  // Scrolling moves the view's content alone, so a target elsewhere in the view is left where it
  // is.
  if (auto* view = target.GetInParents<ScrollView>(); view != nullptr && IsAtOrUnder(&target, view->Content())) {
    view->Reveal(target.Bounds());
    // The scroll has moved the target, so its bounds below need a fresh layout.
    setup_.scene.UpdateLayout();
  }

  // The centre is taken from the visible part: a button half off the canvas is tapped in the
  // middle of the half that shows.
  const Rect bounds = UnmaskedBounds(target);
  if (bounds.IsEmpty()) throw DriveError(Concat(path, " is off the screen"));
  const SceneObject* hit = setup_.scene.HitTest(bounds.Center());
  if (!Reaches(hit, target)) throw DriveError(Concat(path, " is covered by ", hit->Path()));
  Tap(bounds.Center());
}

void Driver::Type(std::string_view text) { FocusedField().Type(text); }

void Driver::Press(EditKey key) { FocusedField().Press(key); }

void Driver::Wait(Duration duration) {
  ManualClock& clock = setup_.clock;
  Scheduler& scheduler = setup_.scene.GetScheduler();
  // The end is fixed beforehand. From 10 s, a wait of 3 s with routines due at 11 s and 14 s runs
  // the first, stops at the second and leaves the clock at 13 s.
  const Duration end = clock.SinceStartup() + duration;
  while (true) {
    // Requests finish before the scheduler is asked what is due, so that a routine scheduled by
    // their results is counted.
    if (setup_.finishRequests) setup_.finishRequests();
    PresentFrameWhenDue();
    const auto due = scheduler.NextDue();
    if (!due || *due > end) break;
    // A routine may be overdue already; the clock must not go back for it.
    clock.Advance(std::max(*due - clock.SinceStartup(), Duration::zero()));
    scheduler.RunDue();
    setup_.scene.FreeDestroyedObjects();
  }
  clock.Advance(end - clock.SinceStartup());
  PresentFrameWhenDue();
}

void Driver::PresentFrameWhenDue() {
  Scene& scene = setup_.scene;
  const Duration now = setup_.clock.SinceStartup();
  // A change that comes too early is not noted as presented, so a later call can still pick it up.
  if (!scene.NeedsDraw() || now < nextFrame_) return;
  nextFrame_ = now + kFrameInterval;
  scene.NoteFramePresented();
}

void Driver::Shot(const Path& file) {
  SaveScreenshot(setup_.scene.Draw(), setup_.fonts, setup_.artDirectory, setup_.log, file);
}

SceneObject& Driver::Find(std::string_view path) {
  setup_.scene.UpdateLayout();
  std::vector<SceneObject*> matches;
  CollectMatches(setup_.scene.Root(), path, matches);
  if (matches.empty()) throw DriveError(Concat("there is no object ", path));
  // The whole path is preferred before visibility, so a hidden object with exactly this path wins
  // over a visible one that merely ends with it.
  Prefer(matches, [path](const SceneObject* object) { return object->Path() == path; });
  Prefer(matches, [](const SceneObject* object) { return object->IsVisible(); });

  const std::string first = matches.front()->Path();
  for (const SceneObject* other : matches) {
    // Objects that share one path, such as equal rows of a list, are not ambiguous: the first in
    // tree order is returned.
    if (other->Path() != first) throw DriveError(Concat(path, " could be ", first, " or ", other->Path()));
  }
  return *matches.front();
}

InputField& Driver::FocusedField() {
  InputField* field = setup_.scene.Input().FocusedField();
  if (field == nullptr) throw DriveError("no input field has the focus");
  return *field;
}

}  // namespace Halvenor

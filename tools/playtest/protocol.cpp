/*
 * Takes the command's name off a line, finds its handler in a table and lets it read the remaining
 * words, act on the driver and add its results to the reply. An exception on the way discards that
 * reply and puts the error's text in its place, so a caller never gets half an answer. Screen
 * positions are turned over and numbers rounded where they pass between the game and the text.
 */
#include "playtest/protocol.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "playtest/bot/bot.h"
#include "playtest/command_words.h"
#include "playtest/driver.h"

namespace clamber::playtest {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kMostFrames = 10'000'000;
// Applies in both directions, so a touch may also lie outside the screen.
constexpr float kFarthestPixel = 1e6F;
constexpr float kLongestPlay = 3600;
// In seconds, forwards or back.
constexpr double kLongestClockMove = 1e11;

/// Leaves out the digits that only widening a float would add.
double Tidy(double value) { return std::round(value * 1e6) / 1e6; }

// Halves go away from zero: 12.5 becomes 13, and -12.5 becomes -13.
long Pixels(float length) { return std::lround(length); }

// A float of 0.1 widens to about 0.1000000015 and is written as 0.1.
Json ToJson(Vec3 point) { return {Tidy(point.x), Tidy(point.y), Tidy(point.z)}; }

/// Commands count y from the top of the screen, and the game from the bottom.
float FlipY(float y) { return static_cast<float>(Screen::size().y) - y; }

// World positions keep the game's upward y. Only `screen` is turned over, so that it can be given
// back to `touch` as it is.
Json ToJson(const BodyInfo& body) {
  Json limbs = Json::array();
  for (const LimbInfo& limb : body.limbs) {
    limbs.push_back(
        {{"position", ToJson(limb.position)}, {"state", limb.state}, {"alive", limb.alive}});
  }
  const Json screen = {Tidy(body.screen.x), Tidy(FlipY(body.screen.y))};
  // The JSON library makes an object of a braced list if each element is a pair that starts with a
  // string, and an array otherwise, as for `screen` above.
  return {{"position", ToJson(body.position)},
          {"screen", screen},
          {"alive", body.alive},
          {"limbs", std::move(limbs)}};
}

// Each command reads all of its words before it acts, so a malformed one changes nothing.

void Step(Driver& driver, CommandWords& words, Json&) {
  const int frames = words.Number("a number of frames", 0, kMostFrames);
  words.End();
  driver.Step(frames);
}

void Touch(Driver& driver, CommandWords& words, Json&) {
  const std::string_view action = words.OneOf({"down", "move", "up"});
  if (action == "up") {
    words.End();
    return driver.TouchUp();
  }
  const float x = words.Number("X", -kFarthestPixel, kFarthestPixel);
  // On a screen 960 pixels high, a Y of 100 becomes 860.
  const float y = FlipY(words.Number("Y", -kFarthestPixel, kFarthestPixel));
  words.End();
  // Only "down" and "move" get this far, as "up" has returned above.
  action == "down" ? driver.TouchDown({x, y}) : driver.TouchMove({x, y});
}

void Tap(Driver& driver, CommandWords& words, Json&) { driver.Tap(words.Rest("a widget's name")); }

void Stick(Driver& driver, CommandWords& words, Json&) {
  if (words.Take("off")) {
    words.End();
    return driver.StickOff();
  }
  // These give a direction and not a place on the screen, so y is passed on without being turned
  // over.
  const float x = words.Number("X", -1.0F, 1.0F);
  const float y = words.Number("Y", -1.0F, 1.0F);
  words.End();
  driver.Stick({x, y});
}

void Ui(Driver&, CommandWords& words, Json& reply) {
  words.End();
  // The reference holds only while no other key is added to `reply`: an ordered object keeps its
  // members in a vector, which may move them as it grows.
  Json& widgets = reply["widgets"] = Json::array();
  for (const WidgetInfo& widget : VisibleWidgets()) {
    // The corner sent is the top left one, which is the rect's upper edge turned over: on a screen
    // 960 high, a rect from y 100 to 160 goes out with y 800 and height 60.
    const Rect& rect = widget.rect;
    widgets.push_back({{"name", widget.name},
                       {"rect",
                        {Pixels(rect.min.x), Pixels(FlipY(rect.max.y)), Pixels(rect.size().x),
                         Pixels(rect.size().y)}},
                       {"text", widget.text},
                       {"tappable", widget.tappable},
                       {"alpha", Tidy(widget.alpha)}});
  }
}

// `body` is null when there is none, so a reader finds the same keys in each answer.
void State(Driver&, CommandWords& words, Json& reply) {
  words.End();
  // Read once, so that all the fields describe the same moment.
  const GameState state = Driver::state();
  reply.update({{"scene", state.scene},
                {"frame", state.frame},
                {"errors", state.errors},
                {"canInput", state.canInput},
                {"started", state.started},
                {"completed", state.completed},
                {"failed", state.failed},
                {"playerLevel", state.playerLevel},
                {"idLevel", state.idLevel},
                {"coins", state.coins},
                {"money", state.money},
                {"dolls", state.dolls},
                {"body", state.body ? ToJson(*state.body) : Json()}});
}

// A class that nothing matches, even a misspelt one, gives an empty list and not an error.
void Find(Driver&, CommandWords& words, Json& reply) {
  const std::string_view type = words.Word("a component's class");
  words.End();
  Json& objects = reply["objects"] = Json::array();
  for (const ObjectInfo& object : FindObjects(type)) {
    objects.push_back({{"name", object.name}, {"position", ToJson(object.position)}});
  }
}

void Events(Driver& driver, CommandWords& words, Json& reply) {
  words.End();
  Json& events = reply["events"] = Json::array();
  for (const JournalEntry& entry : driver.TakeEvents()) events.push_back(entry.ToJson());
}

void Ads(Driver& driver, CommandWords& words, Json&) {
  const std::string_view behaviour = words.OneOf({"fill", "nofill", "fail"});
  words.End();
  if (behaviour == "fill") return driver.SetAds(AdBehaviour::Fill);
  driver.SetAds(behaviour == "nofill" ? AdBehaviour::NoFill : AdBehaviour::Fail);
}

void Clock(Driver& driver, CommandWords& words, Json&) {
  const double seconds = words.Number("seconds", -kLongestClockMove, kLongestClockMove);
  words.End();
  driver.MoveClock(seconds);
}

void Console(Driver&, CommandWords& words, Json&) {
  const std::string_view action = words.Word("an action");
  // The argument is optional, so the rest of the line is asked for only if there is any.
  Driver::Console(action, words.empty() ? "" : words.Rest("its argument"));
}

void Statistics(Driver& driver, CommandWords& words, Json& reply) {
  words.End();
  const Stats stats = driver.TakeStats();
  reply.update({{"frames", stats.frames},
                {"frameMs",
                 {{"p50", Tidy(stats.frameMsP50)},
                  {"p99", Tidy(stats.frameMsP99)},
                  {"max", Tidy(stats.frameMsMax)}}},
                {"physicsMs", Tidy(stats.physicsMs)},
                {"objects", stats.objects},
                {"rssMb", Tidy(stats.rssMb)},
                {"drawCalls", stats.drawCalls},
                {"triangles", stats.triangles},
                {"drawMs", Tidy(stats.drawMs)}});
}

void Shot(Driver& driver, CommandWords& words, Json&) {
  driver.Shot(std::string(words.Rest("a file name")));
}

void Wait(Driver& driver, CommandWords& words, Json&) {
  driver.WaitFor(words.Rest("a widget's name"));
}

void Restart(Driver& driver, CommandWords& words, Json&) {
  words.End();
  driver.Restart();
}

void Bot(Driver& driver, CommandWords& words, Json& reply) {
  // "coins" has to come before the seconds: `bot coins 30` sets both, `bot 30` only the time
  // limit, and a bare `bot` keeps the default limit.
  BotSettings settings{.allCoins = words.Take("coins")};
  if (!words.empty()) settings.timeLimit = words.Number("seconds", 0.0F, kLongestPlay);
  words.End();
  const BotResult result = PlayLevel(driver, settings);
  // An attempt that is not won still answers with `ok` true; how it went is in `result`.
  reply.update({{"result", NameOf(result.outcome)},
                {"seconds", Tidy(result.seconds)},
                {"coins", result.coins},
                {"coinsLeft", result.coinsLeft},
                {"limbsLost", result.limbsLost},
                {"routeShare", Tidy(result.routeShare)},
                {"position", ToJson(result.position)}});
}

struct Command {
  std::string_view name;
  // One signature serves the whole table, so handlers that need no driver or add nothing to the
  // reply leave that parameter unnamed.
  void (*run)(Driver&, CommandWords&, Json& reply);
};

// The size has to grow with each new entry. If it is larger than the list, the remaining entries
// have an empty name and a null function.
constexpr std::array<Command, 16> kCommands{{
    {"step", Step},
    {"touch", Touch},
    {"tap", Tap},
    {"stick", Stick},
    {"ui", Ui},
    {"state", State},
    {"find", Find},
    {"events", Events},
    {"ads", Ads},
    {"clock", Clock},
    {"console", Console},
    {"stats", Statistics},
    {"shot", Shot},
    {"wait", Wait},
    {"relaunch", Restart},
    {"bot", Bot},
}};

Json Run(Driver& driver, std::string_view line) {
  CommandWords words(line);
  const std::string_view name = words.Word("a command");
  const auto* command = std::find_if(kCommands.begin(), kCommands.end(),
                                     [name](const Command& known) { return known.name == name; });
  if (command == kCommands.end()) throw DriverError(fmt::format("Unknown command \"{}\"", name));
  // `ok` is set before the handler runs, and so comes first in the text; a handler that throws
  // never gets this reply out.
  Json reply{{"ok", true}};
  command->run(driver, words, reply);
  return reply;
}

}  // namespace

// Turns whatever derives from std::exception into an answer, so a failed command does not end the
// session.
std::string Answer(Driver& driver, std::string_view line) {
  Json reply;
  try {
    reply = Run(driver, line);
  } catch (const std::exception& error) {
    reply = {{"ok", false}, {"error", error.what()}};
  }
  // An indent of -1 keeps the answer on one line, since line breaks inside strings are escaped.
  // Bytes that are not valid UTF-8, such as those of a garbled command quoted in the error, are
  // replaced; by default `dump` would throw on them, here outside the `try`.
  return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace clamber::playtest

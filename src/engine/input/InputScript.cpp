/*
 * Reads and writes scripts of input events, one event per line behind its frame number. Load
 * fetches the text and passes it to Parse, which cuts the comment off each line, splits it into
 * words, lets ParseLine fill in an event and then checks that event against the earlier ones. The
 * first fault stops the parse and is reported with its source and line number. Feed hands out the
 * parsed events in order. Line goes the other way, from event to text, so it and ParseLine must
 * agree on the format and on the direction of y.
 */
#include "engine/input/InputScript.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <sstream>

#include "engine/core/TextFile.h"
#include "engine/input/Input.h"

namespace engine {

namespace {

constexpr std::size_t kMaxScriptBytes = 64u << 20;  // over a million events

// Carriage returns count as blanks, so files with CRLF line ends parse the same. The words are
// views into the line: they must not outlive its text, and ParseKeyboardLine relies on this to
// find where a word stands.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

// Succeeds only when the whole word is used up, so "12a" is refused although from_chars reads 12
// from it.
template <class T>
bool ParseNumber(std::string_view word, T& out) {
  const char* end = word.data() + word.size();
  const auto [last, ec] = std::from_chars(word.data(), end, out);
  return ec == std::errc() && last == end;
}

// A bad word can be a whole line of junk: messages show its start.
std::string Quoted(std::string_view text) { return "\"" + Shortened(text) + "\""; }

// A coordinate in any spelling from_chars reads; too small to tell from 0 is 0, too large to
// hold is off every screen.
bool ParseCoordinate(std::string_view word, float& out) {
  double value = 0.0;
  const char* end = word.data() + word.size();
  const auto [last, ec] = std::from_chars(word.data(), end, value);
  // Checked before the range error, because a number too large or too small must still fill the
  // whole word to count as one.
  if (last != end || word.empty()) return false;
  if (ec == std::errc::result_out_of_range) {
    // from_chars leaves the value alone; strtod tells an underflow (0) from an overflow.
    out = std::abs(std::strtod(std::string(word).c_str(), nullptr)) < 1.0
              ? 0.0f
              : std::numeric_limits<float>::infinity();
    return true;
  }
  // The spellings inf and nan get past this point, as from_chars accepts them; the screen test in
  // ParseLine refuses both.
  if (ec != std::errc()) return false;
  // A value such as 1e39 fits a double but not a float, and casting it would be undefined, so it
  // becomes infinity.
  out = std::abs(value) > std::numeric_limits<float>::max() ? std::numeric_limits<float>::infinity()
                                                            : static_cast<float>(value);
  return true;
}

// The shortest text that reads back as the same float.
std::string ShortestNumber(float value) {
  char text[32];
  const auto [end, fault] = std::to_chars(std::begin(text), std::end(text), value);
  return fault == std::errc() ? std::string(text, end) : std::string();
}

// Used for messages: the stream's default of 6 significant digits is easy to read but may not read
// back as the same float, which is why Line uses ShortestNumber.
std::string Number(float value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

// Cuts a comment off, but not a '#' inside a quoted text.
std::string_view WithoutComment(std::string_view line) {
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    // Skips the character after a backslash, so the escaped quote in "a\"#b" does not end the text
    // and the # stays part of it.
    if (quoted && line[i] == '\\') {
      ++i;
    } else if (line[i] == '"') {
      quoted = !quoted;
    } else if (line[i] == '#' && !quoted) {
      return line.substr(0, i);
    }
  }
  return line;
}

// `rest` is everything after the action word: one quoted text and nothing else.
std::string ParseQuoted(std::string_view rest, std::string& out) {
  std::size_t i = 0;
  while (i < rest.size() && (rest[i] == ' ' || rest[i] == '\t')) ++i;
  if (i == rest.size() || rest[i] != '"')
    return "expected FRAME text \"TEXT\" with the text in double quotes";
  // A backslash escapes only a quote or another backslash. Before anything else it stands for
  // itself, so \n in a script gives two characters, not a line break.
  for (++i; i < rest.size(); ++i) {
    if (rest[i] == '\\' && i + 1 < rest.size() && (rest[i + 1] == '"' || rest[i + 1] == '\\')) {
      out.push_back(rest[++i]);
    } else if (rest[i] == '"') {
      // Only blanks may follow the closing quote; Parse has already cut off a trailing comment.
      if (!Words(rest.substr(i + 1)).empty()) return "unexpected words after the quoted text";
      return {};
    } else {
      out.push_back(rest[i]);
    }
  }
  return "the quoted text has no closing \"";
}

// Reads a text or key line into `event`; returns what is wrong, or nothing.
std::string ParseKeyboardLine(const std::vector<std::string_view>& words, std::string_view line,
                              InputScript::Event& event) {
  if (words[1] == "text") {
    event.action = InputScript::Action::Text;
    // The offset comes from pointers, since words[1] is a view into line. Reading the text from
    // the line rather than from the words keeps the spaces inside the quotes.
    const std::size_t afterAction =
        static_cast<std::size_t>(words[1].data() - line.data()) + words[1].size();
    return ParseQuoted(line.substr(afterAction), event.text);
  }
  event.action = InputScript::Action::Key;
  if (words.size() != 3) return "expected FRAME key NAME";
  if (!Input::IsKeyName(words[2])) return "unknown key " + Quoted(words[2]);
  event.text = std::string(words[2]);
  return {};
}

// Reads one non-empty line into `event`; returns what is wrong, or nothing.
std::string ParseLine(const std::vector<std::string_view>& words, std::string_view line,
                      glm::vec2 screenSize, InputScript::Event& event) {
  // Handled before the count of four words is enforced, because a quoted text can hold any number
  // of words.
  if (words.size() >= 2 && (words[1] == "text" || words[1] == "key")) {
    if (!ParseNumber(words[0], event.frame) || event.frame < 0) {
      return "frame " + Quoted(words[0]) + " is not a whole number of 0 or more";
    }
    return ParseKeyboardLine(words, line, event);
  }
  if (words.size() != 4) {
    return "expected FRAME ACTION X Y (ACTION one of down, move, up), FRAME text \"TEXT\" or FRAME "
           "key NAME, found " +
           std::to_string(words.size()) + " word" + (words.size() == 1 ? "" : "s");
  }
  if (!ParseNumber(words[0], event.frame) || event.frame < 0) {
    return "frame " + Quoted(words[0]) + " is not a whole number of 0 or more";
  }
  if (words[1] == "down") {
    event.action = InputScript::Action::Down;
  } else if (words[1] == "move") {
    event.action = InputScript::Action::Move;
  } else if (words[1] == "up") {
    event.action = InputScript::Action::Up;
  } else {
    return "unknown action " + Quoted(words[1]) + " (one of down, move, up, text, key)";
  }
  float x = 0.0f;
  float y = 0.0f;
  if (!ParseCoordinate(words[2], x)) return "x " + Quoted(words[2]) + " is not a number";
  if (!ParseCoordinate(words[3], y)) return "y " + Quoted(words[3]) + " is not a number";
  // Written as a negated range test so that NaN, which fails every comparison, is refused too.
  // Both edges are on the screen: at a width of 1920, x may be 0 or 1920.
  if (!(x >= 0.0f && x <= screenSize.x && y >= 0.0f && y <= screenSize.y)) {
    return "point (" + Number(x) + ", " + Number(y) + ") is off the " + Number(screenSize.x) +
           " x " + Number(screenSize.y) + " screen";
  }
  // Script y runs down from the top, game points run up from the bottom: on a screen 1080 high, a
  // script y of 100 becomes 980.
  event.point = {x, screenSize.y - y};
  return {};
}

}  // namespace

std::optional<InputScript> InputScript::Parse(std::string_view text, std::string_view source,
                                              glm::vec2 screenSize, std::string& error) {
  InputScript script;
  bool pointerDown = false;
  int lineNumber = 0;
  while (!text.empty()) {
    const std::size_t newline = text.find('\n');
    std::string_view line = text.substr(0, newline);
    // Without another newline the rest becomes empty, so the loop ends after this last line.
    text = newline == std::string_view::npos ? std::string_view{} : text.substr(newline + 1);
    ++lineNumber;
    line = WithoutComment(line);
    const std::vector<std::string_view> words = Words(line);
    if (words.empty()) continue;

    Event event;
    event.line = lineNumber;
    std::string fault = ParseLine(words, line, screenSize, event);
    // Feed stops at the first event of a later frame, so it needs the events in frame order. Equal
    // frames are allowed, which lets several events share one step.
    if (fault.empty() && !script._events.empty() && event.frame < script._events.back().frame) {
      fault = "frame " + std::to_string(event.frame) + " comes after frame " +
              std::to_string(script._events.back().frame) + " (line " +
              std::to_string(script._events.back().line) + "); frames never go back";
    }
    // Input ignores a second press or a release without a press: the script meant something else.
    if (fault.empty() && event.action == Action::Down && pointerDown)
      fault = "down while the pointer is already down";
    if (fault.empty() && event.action == Action::Up && !pointerDown)
      fault = "up while the pointer is not down";
    if (!fault.empty()) {
      error = std::string(source) + ":" + std::to_string(lineNumber) + ": " + fault;
      return std::nullopt;
    }
    // Carried from line to line for the two checks above; move, text and key events leave it as it
    // is.
    if (event.action == Action::Down || event.action == Action::Up)
      pointerDown = event.action == Action::Down;
    script._events.push_back(event);
  }
  return script;
}

std::optional<InputScript> InputScript::Load(const std::filesystem::path& file,
                                             glm::vec2 screenSize, std::string& error) {
  std::string fault;
  const std::optional<std::string> text = ReadTextFile(file, kMaxScriptBytes, fault);
  if (!text) {
    error = file.string() + ": cannot read the script: " + fault;
    return std::nullopt;
  }
  return Parse(*text, file.string(), screenSize, error);
}

void InputScript::Feed(int frame, Input& input) {
  Feed(frame, [&input](const InputEvent& event) { event.ApplyTo(input); });
}

// Also delivers events of frames that were passed over: if Feed(6) follows Feed(3), the events of
// frames 4 and 5 come out with those of 6. Moving _next on keeps an event from being handed out
// again by the next call.
void InputScript::Feed(int frame, const std::function<void(const InputEvent&)>& take) {
  while (_next < _events.size() && _events[_next].frame <= frame) take(_events[_next++]);
}

std::string InputScript::Line(int frame, const InputEvent& event, glm::vec2 screenSize) {
  std::string line = std::to_string(frame);
  switch (event.action) {
    case Action::Down:
    case Action::Move:
    case Action::Up: {
      line += event.action == Action::Down ? " down "
              : event.action == Action::Up ? " up "
                                           : " move ";
      // Undoes the flip made in ParseLine: on a screen 1080 high, a game y of 980 is written as
      // 100.
      line += ShortestNumber(event.point.x) + " " + ShortestNumber(screenSize.y - event.point.y);
      break;
    }
    case Action::Text:
      line += " text \"";
      for (const char c : event.text) {
        // Escapes exactly the two characters that ParseQuoted unescapes, so a quote or backslash
        // in the text reads back as itself.
        if (c == '"' || c == '\\') line += '\\';
        line += c;
      }
      line += '"';
      break;
    case Action::Key:
      line += " key " + event.text;
      break;
  }
  return line;
}

}  // namespace engine

/*
 * Turns the text of an input script into timed events, and events back into text. Parse cuts the
 * text into lines, splits each into words and has a LineParser fill one event from them or return
 * a message. A line ends up as an event, as an error or, when blank, as nothing, and a bad line
 * does not stop the parse, so one pass reports them all. Load feeds a file through Parse, and
 * Format writes the grammar that LineParser reads.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include <fmt/format.h>

#include "engine/input/Input.h"

namespace engine {
namespace {

// Splits a line into words: runs of non-blanks or "quoted text"; '#' outside quotes ends the line.
// Returns false (with `error` set) for an unterminated quote.
bool SplitWords(std::string_view line, std::vector<std::string_view>& words, std::string& error) {
    // The words are views into `line`, so they are good only while the script text lives.
    size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            // The closing quote ends the word even without a blank after it: "a"b gives the words
            // a and b. An empty pair of quotes gives an empty word, which is why the name parsers
            // below test for one.
            size_t end = line.find('"', i + 1);
            if (end == std::string_view::npos) {
                error = "unterminated quote";
                return false;
            }
            words.push_back(line.substr(i + 1, end - i - 1));
            i = end + 1;
        } else {
            // A '#' ends a plain word with no blank before it: Jump#hop gives Jump, and the next
            // pass sees the comment. A quote in the middle of a plain word has no special meaning
            // and stays part of it.
            size_t start = i;
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' && line[i] != '#') ++i;
            words.push_back(line.substr(start, i - start));
        }
    }
    return true;
}

// Accepts a word only when all of it is one finite number: "1e3" gives 1000, while "1.5s", an
// empty word and "nan" give nullopt.
std::optional<double> ParseNumber(std::string_view word) {
    // std::from_chars takes a leading minus but no plus.
    if (!word.empty() && word[0] == '+') word.remove_prefix(1);
    double value = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars stops at the first character it can't use without calling that an error, hence
    // the check of `end`. It also reads "inf" and "nan", hence the check for a finite value.
    if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Reads one line's words into an event; returns the error message, empty when the line is good.
class LineParser {
public:
    // Keeps references to both arguments, so they must outlive the parser.
    LineParser(const std::vector<std::string_view>& words, InputScriptEvent& event) : words_(words), event_(event) {}

    // Needs at least one word, since the time is read unchecked from words_[0]; the caller skips
    // blank lines. A parser serves a single line, as the state of one line is never reset.
    std::string Parse() {
        auto time = ParseNumber(words_[0]);
        if (!time || *time < 0) return fmt::format("expected a time in seconds, got '{}'", words_[0]);
        event_.seconds = *time;
        // Set before the rest is looked at, so the caller can use the time of a line that fails
        // further on.
        timeRead_ = true;
        if (words_.size() < 2) return "expected an event after the time";
        std::string_view verb = words_[1];
        // Words 0 and 1 are the time and the verb, so the arguments that Next hands out start at
        // 2.
        next_ = 2;
        std::string error;
        if (verb == "key")
            error = ParseKey();
        else if (verb == "button")
            error = ParseButton();
        else if (verb == "axis")
            error = ParseAxis(InputScriptAction::SetAxis);
        else if (verb == "delta")
            error = ParseAxis(InputScriptAction::AxisDelta);
        else if (verb == "pointer")
            error = ParsePointer();
        else if (verb == "touch")
            error = ParseTouch();
        else if (verb == "quit")
            event_.action = InputScriptAction::Quit;
        else
            return fmt::format("unknown event '{}'; expected key, button, axis, delta, pointer, touch or quit", verb);
        if (!error.empty()) return error;
        // The parsers take just the words they need, so a leftover shows up here: in "1 key down E
        // F" the F is reported.
        if (next_ < words_.size()) return fmt::format("unexpected '{}' after the event", words_[next_]);
        return {};
    }

    // The line's time was good, whatever follows it.
    bool timeRead() const noexcept { return timeRead_; }

private:
    std::optional<std::string_view> Next() {
        if (next_ >= words_.size()) return std::nullopt;
        return words_[next_++];
    }

    struct Verb {
        std::string_view word;
        InputScriptAction action;
    };
    // Reads a word that must be one of `verbs` (spelled out in `list` for the message) and takes
    // its action.
    std::string Action(std::initializer_list<Verb> verbs, std::string_view list, std::string_view after) {
        // The comparison is exact, so "Down" is refused although key names may be in any case.
        auto word = Next();
        if (!word) return fmt::format("expected {} after '{}'", list, after);
        for (const Verb& v : verbs)
            if (*word == v.word) {
                event_.action = v.action;
                return {};
            }
        return fmt::format("expected {} after '{}', got '{}'", list, after, *word);
    }

    // Leaves `out` alone on failure. 1e39 is a fine double but too large for a float, so it is
    // refused as out of range.
    std::string Number(std::string_view what, float& out) {
        auto word = Next();
        if (!word) return fmt::format("expected {}", what);
        auto value = ParseNumber(*word);
        if (!value) return fmt::format("expected a number, got '{}'", *word);
        // Beyond the float range the value would turn infinite and be dropped later, silently.
        if (!std::isfinite(float(*value))) return fmt::format("the number '{}' is out of range", *word);
        out = float(*value);
        return {};
    }

    // The first message asks for both numbers because neither has been read yet; y is not tried
    // when x is bad.
    std::string Position() {
        std::string error = Number("x and y", event_.position.x);
        if (error.empty()) error = Number("y after x", event_.position.y);
        return error;
    }

    std::string ParseKey() {
        using A = InputScriptAction;
        if (auto error = Action({{"down", A::KeyDown}, {"up", A::KeyUp}}, "down or up", "key"); !error.empty())
            return error;
        auto name = Next();
        if (!name) return "expected a key name";
        // Names without a key code, "None" among them, give no value and fail the line here.
        auto key = ParseKeyCode(*name);
        if (!key) return fmt::format("unknown key '{}'", *name);
        event_.key = *key;
        return {};
    }

    std::string ParseButton() {
        using A = InputScriptAction;
        if (auto error = Action({{"down", A::ButtonDown}, {"up", A::ButtonUp}}, "down or up", "button"); !error.empty())
            return error;
        auto name = Next();
        if (!name || name->empty()) return "expected a button name";
        // The name is not checked against known buttons, so a misspelt one is no script error.
        event_.button = Input::Button(*name);
        return {};
    }

    // The verb alone settles the action here, so the next word is already the name, unlike the key
    // and button lines with their down or up.
    std::string ParseAxis(InputScriptAction action) {
        event_.action = action;
        auto name = Next();
        if (!name || name->empty()) return "expected an axis name";
        event_.axis = Input::Axis(*name);
        return Number(fmt::format("a value for axis '{}'", *name), event_.value);
    }

    std::string ParsePointer() {
        using A = InputScriptAction;
        std::string error = Action({{"down", A::PointerDown}, {"up", A::PointerUp}, {"move", A::PointerMove}},
                                   "down, up or move", "pointer");
        return error.empty() ? Position() : error;
    }

    std::string ParseTouch() {
        using A = InputScriptAction;
        std::string error =
            Action({{"down", A::TouchDown}, {"up", A::TouchUp}, {"move", A::TouchMove}, {"cancel", A::TouchCancel}},
                   "down, up, move or cancel", "touch");
        if (!error.empty()) return error;
        auto id = Next();
        if (!id) return "expected a finger id";
        // Unlike ParseNumber, this takes no leading plus. "1.5" stops at the point and fails the
        // `end` check, "-1" parses but is below 0, and a number too large for an int sets `ec`.
        auto [end, ec] = std::from_chars(id->data(), id->data() + id->size(), event_.fingerId);
        if (ec != std::errc() || end != id->data() + id->size() || event_.fingerId < 0)
            return fmt::format("expected a finger id (a whole number from 0), got '{}'", *id);
        // A cancel takes no position, so coordinates after its id are reported by Parse as
        // unexpected words.
        return event_.action == A::TouchCancel ? std::string() : Position();
    }

    const std::vector<std::string_view>& words_;
    InputScriptEvent& event_;
    size_t next_ = 0;
    bool timeRead_ = false;
};

}  // namespace

InputScript InputScript::Parse(std::string_view text) {
    InputScript script;
    std::vector<std::string_view> words;
    double lastTime = 0;
    int lineNumber = 0;
    size_t start = 0;
    // The `<=` lets the last line through without a newline after it: for "a\nb" (size 3) `start`
    // goes 0, 2, 4. Text that ends in a newline, or is empty, gives one more empty line, which is
    // skipped.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;

        words.clear();
        std::string error;
        InputScriptEvent event;
        event.line = lineNumber;
        if (SplitWords(line, words, error)) {
            // The line has been counted by now, so blank and comment lines keep the numbers in
            // messages right.
            if (words.empty()) continue;
            LineParser parser(words, event);
            error = parser.Parse();
            // A bad line with a good time still orders the lines after it.
            if (parser.timeRead()) {
                // Equal times are allowed, and such events keep their order in the text.
                if (error.empty() && event.seconds < lastTime)
                    error = fmt::format("time goes backwards ({} s after {} s)", event.seconds, lastTime);
                // A line that goes back does not lower the mark: after times 2 and 1, a line at
                // 1.5 is refused too.
                lastTime = std::max(lastTime, event.seconds);
            }
        }
        if (!error.empty()) {
            script.errors.push_back(fmt::format("line {}: {}", lineNumber, error));
            continue;
        }
        script.events.push_back(event);
    }
    return script;
}

InputScript InputScript::Load(const std::string& path) {
    std::ifstream in;
    // A missing path or a directory leaves the stream closed, which the check below turns into the
    // error.
    if (std::filesystem::is_regular_file(path)) in.open(path, std::ios::binary);
    std::ostringstream text;
    // An empty file sets the fail state of `text`, not of `in`, so it loads as a script without
    // events or errors.
    if (in) text << in.rdbuf();
    if (!in.is_open() || in.bad()) {
        InputScript script;
        script.errors.push_back("cannot read the file");
        return script;
    }
    // The temporary string lives until Parse returns, and the result holds no views into it.
    return Parse(text.str());
}

namespace {

// A name as a script word: quoted when it holds a blank or a '#'.
std::string Word(std::string_view name) {
    // An empty name is quoted too, so that it still takes up a word of the line.
    bool plain = !name.empty() && name.find_first_of(" \t#\"") == std::string_view::npos;
    return plain ? std::string(name) : fmt::format("\"{}\"", name);
}

}  // namespace

// Events are written in the order given, without sorting. Their `line` is not written, as Parse
// numbers the lines afresh.
std::string InputScript::Format(const std::vector<InputScriptEvent>& events) {
    std::string out;
    for (const InputScriptEvent& e : events) {
        // Cutting to four decimals first keeps the formatting below from rounding up: 0.51239
        // becomes 0.5123, where "{:.4f}" alone would give 0.5124.
        double t = std::floor(e.seconds * 1e4) / 1e4;
        std::string at = fmt::format("{:.4f}", t);
        switch (e.action) {
            case InputScriptAction::KeyDown: out += fmt::format("{} key down {}\n", at, KeyName(e.key)); break;
            case InputScriptAction::KeyUp: out += fmt::format("{} key up {}\n", at, KeyName(e.key)); break;
            case InputScriptAction::ButtonDown: out += fmt::format("{} button down {}\n", at, Word(Input::ButtonName(e.button))); break;
            case InputScriptAction::ButtonUp: out += fmt::format("{} button up {}\n", at, Word(Input::ButtonName(e.button))); break;
            // For a float, "{}" writes the shortest digits that read back as the same value.
            case InputScriptAction::SetAxis: out += fmt::format("{} axis {} {}\n", at, Word(Input::AxisName(e.axis)), e.value); break;
            case InputScriptAction::AxisDelta: out += fmt::format("{} delta {} {}\n", at, Word(Input::AxisName(e.axis)), e.value); break;
            case InputScriptAction::PointerDown: out += fmt::format("{} pointer down {} {}\n", at, e.position.x, e.position.y); break;
            case InputScriptAction::PointerUp: out += fmt::format("{} pointer up {} {}\n", at, e.position.x, e.position.y); break;
            case InputScriptAction::PointerMove: out += fmt::format("{} pointer move {} {}\n", at, e.position.x, e.position.y); break;
            case InputScriptAction::TouchDown:
                out += fmt::format("{} touch down {} {} {}\n", at, e.fingerId, e.position.x, e.position.y);
                break;
            case InputScriptAction::TouchUp: out += fmt::format("{} touch up {} {} {}\n", at, e.fingerId, e.position.x, e.position.y); break;
            case InputScriptAction::TouchMove:
                out += fmt::format("{} touch move {} {} {}\n", at, e.fingerId, e.position.x, e.position.y);
                break;
            case InputScriptAction::TouchCancel: out += fmt::format("{} touch cancel {}\n", at, e.fingerId); break;
            case InputScriptAction::Quit: out += fmt::format("{} quit\n", at); break;
        }
    }
    return out;
}

}  // namespace engine

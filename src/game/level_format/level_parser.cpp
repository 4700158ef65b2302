/*
 * Turns the text of a level file into a Level, one line at a time. ParseLevel cuts the text into
 * lines and hands each to a single Parser, which splits it into words, picks a reader by the first
 * word and lets that reader take the words it needs. What is read gathers in the parser's Level
 * until Finish hands it over. Statements inside a room go to the room opened last, so their order
 * in the file matters. The first error ends the reading, and no partly read Level is returned.
 */
#include "game/level_format/level_parser.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

#include "game/level_format/level_looks.h"
#include "platform/core/data_limits.h"

namespace tank::game::level_format {
namespace {

// Text points into the line that was split, so a token must not outlive the level text. Column
// counts bytes from 1.
struct Token {
    std::string_view Text;
    int Column = 0;
};

// "door 3 # exit" gives "door" at column 1 and "3" at column 6.
std::vector<Token> Split(std::string_view line) {
    std::vector<Token> tokens;
    size_t at = 0;
    while (at < line.size()) {
        // Reached only between words, so a '#' inside a word, as in "a#b", stays part of it.
        if (line[at] == '#') break;
        if (line[at] == ' ' || line[at] == '\t' || line[at] == '\r') {
            ++at;
            continue;
        }
        const size_t begin = at;
        while (at < line.size() && line[at] != ' ' && line[at] != '\t' && line[at] != '\r') ++at;
        tokens.push_back({line.substr(begin, at - begin), static_cast<int>(begin) + 1});
    }
    return tokens;
}

// Gives none unless the whole text is one number, so "5x" and "" fail, as does "+5", which
// from_chars does not accept.
std::optional<double> ToNumber(std::string_view text) {
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !DataLimits::IsUsableNumber(value)) return {};
    return value;
}

/// A value of an override: a number, a list of numbers ("3,4.5"), true or false, or a word.
nlohmann::json ToValue(std::string_view text) {
    if (text == "true") return true;
    if (text == "false") return false;
    if (std::optional<double> number = ToNumber(text)) return *number;
    if (text.find(',') != std::string_view::npos) {
        nlohmann::json list = nlohmann::json::array();
        size_t begin = 0;
        // "3,4.5" gives [3, 4.5]. The <= lets a trailing comma make one more, empty piece: for
        // "3," the second piece starts at 2, is no number, and the text stays the word "3,".
        while (begin <= text.size()) {
            const size_t comma = std::min(text.find(',', begin), text.size());
            std::optional<double> number = ToNumber(text.substr(begin, comma - begin));
            if (!number) return std::string(text);
            list.push_back(*number);
            begin = comma + 1;
        }
        return list;
    }
    return std::string(text);
}

bool IsName(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
    return true;
}

// Holds the state that lasts from line to line: the Level so far and the place in the current
// line. Lines must come in file order, and Finish comes last, once, since it moves the Level out.
class Parser {
public:
    explicit Parser(const std::string& fileName) { _level.FileName = fileName; }

    // Readers take only the words they know; whatever they leave is reported here, so "width 20
    // 30" fails at the "30", column 10.
    Status Line(std::string_view text, int lineNumber) {
        _lineNumber = lineNumber;
        _tokens = Split(text);
        _next = 0;
        if (_tokens.empty()) return Status::Success();
        const Token word = _tokens[_next++];
        Status read = Statement(word);
        if (!read) return read;
        if (_next < _tokens.size())
            return Fail(_tokens[_next], "unexpected '" + std::string(_tokens[_next].Text) + "'");
        return Status::Success();
    }

    Result<Level> Finish() {
        if (_level.Rooms.empty()) return Error{_level.FileName + ": a level needs at least one room"};
        return std::move(_level);
    }

private:
    Status Statement(const Token& word) {
        if (word.Text == "room") return ReadRoom(word);
        if (word.Text == "look") return ReadLook();
        if (word.Text == "width") return ReadWidth();
        if (word.Text == "start") return ReadPoint(_level.Start);
        if (word.Text == "tune") return ReadTune();
        Room* room = _level.Rooms.empty() ? nullptr : &_level.Rooms.back();
        if (!room) return Fail(word, "'" + std::string(word.Text) + "' belongs in a room; start one with 'room'");
        if (word.Text == "door") return ReadDoor(*room);
        if (word.Text == "camera") return ReadCamera(*room);
        if (word.Text == "wall") return ReadBlock(*room);
        if (word.Text == "crate") return ReadPlacement(Placement::Kind::Crate, *room);
        if (word.Text == "crystal") return ReadPlacement(Placement::Kind::Crystal, *room);
        if (word.Text == "shield") return ReadPlacement(Placement::Kind::Shield, *room);
        if (word.Text == "saw") return ReadPlacement(Placement::Kind::Saw, *room);
        if (word.Text == "target") return ReadPlacement(Placement::Kind::Target, *room);
        if (word.Text == "zone") return ReadZone(word, *room);
        if (word.Text == "enemy") return ReadEnemy(*room);
        return Fail(word, "unknown statement '" + std::string(word.Text) + "'");
    }

    Status Fail(const Token& at, const std::string& message) const { return Fail(at.Column, message); }
    // The room number counts from 0, so errors in the second room read "room 1: "; before the
    // first room that part is left out.
    Status Fail(int column, const std::string& message) const {
        std::string where = _level.FileName + ":" + std::to_string(_lineNumber) + ":" + std::to_string(column) + ": ";
        if (!_level.Rooms.empty()) where += "room " + std::to_string(_level.Rooms.size() - 1) + ": ";
        return Error{where + message};
    }
    /// Column just past the line's last word, where a missing one would go.
    int EndColumn() const {
        if (_tokens.empty()) return 1;
        return _tokens.back().Column + static_cast<int>(_tokens.back().Text.size());
    }
    Origin Here(const Token& word) const { return {_lineNumber, word.Column}; }

    // Takes the next word only if it is a number. On failure `out` and _next are untouched; `what`
    // completes the message "expected ...".
    Status Number(double& out, const char* what = "a number") {
        if (_next >= _tokens.size()) return Fail(EndColumn(), std::string("expected ") + what);
        const Token& token = _tokens[_next];
        std::optional<double> number = ToNumber(token.Text);
        if (!number) return Fail(token, std::string("expected ") + what + ", got '" + std::string(token.Text) + "'");
        ++_next;
        out = *number;
        return Status::Success();
    }
    Status ReadPoint(Point& out) {
        Status x = Number(out.X, "an x position");
        if (!x) return x;
        return Number(out.Z, "a z position");
    }
    bool NextIs(std::string_view word) const { return _next < _tokens.size() && _tokens[_next].Text == word; }
    bool NextIsNumber() const { return _next < _tokens.size() && ToNumber(_tokens[_next].Text).has_value(); }

    // The room joins the level only after its bounds hold, so later statements never reach a
    // half-read room.
    Status ReadRoom(const Token& word) {
        Room room;
        room.From = Here(word);
        const Token& beginToken = _next < _tokens.size() ? _tokens[_next] : word;
        Status begin = Number(room.Begin, "the z where the room begins");
        if (!begin) return begin;
        Status end = Number(room.End, "the z where the room ends");
        if (!end) return end;
        if (room.End <= room.Begin) return Fail(beginToken, "a room must end further along z than it begins");
        // Compared exactly: both values come from text, and the same number written twice gives
        // the same double. Gaps and overlaps are refused, so a room from 0 to 20 must be followed
        // by one from 20.
        if (!_level.Rooms.empty() && room.Begin != _level.Rooms.back().End)
            return Fail(beginToken,
                        "a room begins where the one before it ends, at z " + FormatNumber(_level.Rooms.back().End));
        _level.Rooms.push_back(std::move(room));
        return Status::Success();
    }

    // to_chars writes the shortest text that reads back as the same double, so the z in the
    // message can be copied into the file and will match. 32 characters are enough for any double
    // in that form.
    static std::string FormatNumber(double value) {
        char text[32];
        const auto [end, error] = std::to_chars(text, text + sizeof text, value);
        return std::string(text, end);
    }

    Status ReadLook() {
        if (_next >= _tokens.size()) return Fail(EndColumn(), "expected the name of a look");
        const Token& name = _tokens[_next];
        const Look* look = FindLook(name.Text);
        if (!look) {
            std::string known;
            for (const Look& each : Looks()) known += (known.empty() ? "" : ", ") + each.Name;
            return Fail(name, "unknown look '" + std::string(name.Text) + "' (known: " + known + ")");
        }
        ++_next;
        _level.Style = *look;
        return Status::Success();
    }

    Status ReadWidth() {
        // Saved before Number moves past the word, so a width that is too small is reported where
        // it stands. 6 itself is accepted.
        const int column = _next < _tokens.size() ? _tokens[_next].Column : EndColumn();
        Status read = Number(_level.Width, "the level's width");
        if (!read) return read;
        if (_level.Width < 6.0) return Fail(column, "a level is at least 6 wide");
        return Status::Success();
    }

    // Splits at the first '.' and the first '='. In "EnemyBase._playerDetectionRadius=13" they are
    // at 9 and 32, giving the type, the 22-character field and the number 13. A dot after the '='
    // belongs to the value, so "A.b=1.5" works while "A=1.5" is refused.
    Status ReadOverride(const Token& token, FieldOverride& out) const {
        const size_t dot = token.Text.find('.');
        const size_t equals = token.Text.find('=');
        if (dot == std::string_view::npos || equals == std::string_view::npos || dot > equals)
            return Fail(token, "expected Component._field=value, got '" + std::string(token.Text) + "'");
        out.Type = std::string(token.Text.substr(0, dot));
        out.Field = std::string(token.Text.substr(dot + 1, equals - dot - 1));
        if (!IsName(out.Type) || !IsName(out.Field) || equals + 1 == token.Text.size())
            return Fail(token, "expected Component._field=value, got '" + std::string(token.Text) + "'");
        out.Value = ToValue(token.Text.substr(equals + 1));
        return Status::Success();
    }

    // One line may set several fields: each becomes its own Tune for the same template, in the
    // order written. At least one is required.
    Status ReadTune() {
        if (_next >= _tokens.size()) return Fail(EndColumn(), "expected a template name or '*'");
        const Token& templ = _tokens[_next++];
        if (templ.Text != "*" && !IsName(templ.Text))
            return Fail(templ, "expected a template name or '*', got '" + std::string(templ.Text) + "'");
        if (_next >= _tokens.size()) return Fail(EndColumn(), "expected Component._field=value");
        while (_next < _tokens.size()) {
            Tune tune{std::string(templ.Text), {}};
            Status read = ReadOverride(_tokens[_next++], tune.Set);
            if (!read) return read;
            _level.Tunes.push_back(std::move(tune));
        }
        return Status::Success();
    }

    // With no x given, DoorX keeps its value, 0 unless an earlier 'door' line of this room set it.
    Status ReadDoor(Room& room) {
        room.HasDoor = true;
        return _next < _tokens.size() ? Number(room.DoorX, "the door's x") : Status::Success();
    }

    Status ReadCamera(Room& room) {
        Status x = Number(room.Camera.X, "the camera's x");
        if (!x) return x;
        Status height = Number(room.CameraHeight, "the camera's height");
        if (!height) return height;
        return Number(room.Camera.Z, "the camera's z");
    }

    Status ReadBlock(Room& room) {
        Block block;
        const int column = _next < _tokens.size() ? _tokens[_next].Column : EndColumn();
        Status from = ReadPoint(block.From);
        if (!from) return from;
        Status to = ReadPoint(block.To);
        if (!to) return to;
        if (block.From.X == block.To.X || block.From.Z == block.To.Z) return Fail(column, "a wall cannot be flat");
        room.Blocks.push_back(block);
        return Status::Success();
    }

    Status ReadPlacement(Placement::Kind kind, Room& room) {
        Placement placement{kind, {}, 0.0};
        Status at = ReadPoint(placement.At);
        if (!at) return at;
        // For other kinds 'turn' stays unread, and Line reports it as unexpected.
        if (kind == Placement::Kind::Saw && NextIs("turn")) {
            ++_next;
            Status turn = Number(placement.TurnDegrees, "the saw's turn in degrees");
            if (!turn) return turn;
        }
        // Crates are kept apart from Items, whose order is that of the room object's children.
        if (kind == Placement::Kind::Crate) room.Crates.push_back(placement);
        else room.Items.emplace_back(placement);
        return Status::Success();
    }

    Status ReadZone(const Token& word, Room& room) {
        Zone zone;
        zone.From = Here(word);
        if (_next >= _tokens.size()) return Fail(EndColumn(), "expected box, circle or polygon");
        const Token& shape = _tokens[_next++];
        // The position follows the shape word for every form, so it is read before the shape is
        // examined; a wrong position is reported ahead of a wrong shape.
        Status at = ReadPoint(zone.At);
        if (!at) return at;
        if (shape.Text == "box") {
            zone.Form = Zone::Shape::Box;
            Status width = Number(zone.Size.X, "the zone's width");
            if (!width) return width;
            Status depth = Number(zone.Size.Z, "the zone's depth");
            if (!depth) return depth;
        } else if (shape.Text == "circle") {
            zone.Form = Zone::Shape::Circle;
            Status radius = Number(zone.Radius, "the zone's radius");
            if (!radius) return radius;
        } else if (shape.Text == "polygon") {
            zone.Form = Zone::Shape::Polygon;
            // Takes the rest of the line in pairs, so an odd count fails: with 5 numbers the third
            // corner has no z.
            while (_next < _tokens.size()) {
                Point corner;
                Status read = ReadPoint(corner);
                if (!read) return read;
                zone.Corners.push_back(corner);
            }
            if (zone.Corners.size() < 3) return Fail(EndColumn(), "a polygon zone needs at least 3 corners");
        } else {
            return Fail(shape, "expected box, circle or polygon, got '" + std::string(shape.Text) + "'");
        }
        room.Items.emplace_back(std::move(zone));
        return Status::Success();
    }

    Status ReadEnemy(Room& room) {
        Enemy enemy;
        if (_next >= _tokens.size()) return Fail(EndColumn(), "expected an enemy template");
        const Token& templ = _tokens[_next++];
        if (!IsName(templ.Text))
            return Fail(templ, "expected an enemy template, got '" + std::string(templ.Text) + "'");
        enemy.Template = std::string(templ.Text);
        // Points at the template's name rather than at the word 'enemy', because CheckTemplates
        // reports this place when the template cannot be had.
        enemy.From = Here(templ);
        Status at = ReadPoint(enemy.At);
        if (!at) return at;
        while (_next < _tokens.size()) {
            if (NextIs("route")) {
                ++_next;
                // The route ends at the first word that is not a number, so overrides may follow
                // it; a second 'route' adds to the same list.
                while (NextIsNumber()) {
                    Point point;
                    Status read = ReadPoint(point);
                    if (!read) return read;
                    enemy.Route.push_back(point);
                }
                if (enemy.Route.size() < 2) return Fail(EndColumn(), "a route needs at least 2 points");
                continue;
            }
            FieldOverride set;
            Status read = ReadOverride(_tokens[_next++], set);
            if (!read) return read;
            enemy.Overrides.push_back(std::move(set));
        }
        room.Items.emplace_back(std::move(enemy));
        return Status::Success();
    }

    Level _level;
    int _lineNumber = 0;
    // Views into the text of the current Line call. The readers hold references to its elements,
    // so it must not change while a statement is read.
    std::vector<Token> _tokens;
    size_t _next = 0;
};

}  // namespace

Result<Level> ParseLevel(std::string_view text, const std::string& fileName) {
    Parser parser(fileName);
    int lineNumber = 0;
    size_t begin = 0;
    while (begin <= text.size()) {
        const size_t end = std::min(text.find('\n', begin), text.size());
        Status read = parser.Line(text.substr(begin, end - begin), ++lineNumber);
        if (!read) return Error{read.Message()};
        if (end == text.size()) break;
        begin = end + 1;
    }
    return parser.Finish();
}

}  // namespace tank::game::level_format

/*
 * Turns JSON text and tables into clip, sound and value definitions, and makes live clips and
 * sounds from them by name. Loading runs from folder to file to string; the string step checks
 * every field it reads and hands finished definitions to the add methods, which keep one set of
 * names across the three kinds. Problems in the data are thrown as LibraryError with the place
 * they were found. Once everything is loaded and the behaviours are registered, validate() checks
 * what the classes ask of each other and makes each behaviour's clip once as a trial. The audio
 * folder must be known before sounds are added, since files are looked up at that moment.
 */
#include "library.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "errors.h"
#include "stage.h"
#include "table.h"

namespace platform {

using nlohmann::json;

namespace {

// Where a problem is: file, class and field, joined for the message.
struct Where {
    std::string file;
    std::string cls;
    std::string field;

    // Parts left empty are passed over, so one type serves file, class and field problems alike:
    // "a.json: class Box: field frames: must be a whole number".
    [[noreturn]] void fail(const std::string& what) const {
        std::string msg = file;
        if (!cls.empty()) msg += ": class " + cls;
        if (!field.empty()) msg += ": field " + field;
        throw LibraryError(msg + ": " + what);
    }
    // Returns a longer place and leaves this one as it was; from "children[0]", at("x") gives
    // "children[0].x".
    [[nodiscard]] Where at(const std::string& f) const { return {file, cls, field.empty() ? f : field + "." + f}; }
};

// The readers below fall back to a default when a field is absent, so a misspelt field would pass
// unnoticed without this check. A field newly read by a parser must be added to its list here too.
void onlyKeys(const json& obj, const Where& w, std::initializer_list<const char*> allowed) {
    for (const auto& item : obj.items()) {
        const std::string& key = item.key();
        if (std::find_if(allowed.begin(), allowed.end(), [&](const char* a) { return key == a; }) == allowed.end())
            w.at(key).fail("unknown field");
    }
}

const json& object(const json& j, const Where& w) {
    if (!j.is_object()) w.fail("must be an object");
    return j;
}

// Read as 64 bits first, so that a number too large for int meets the range check and is not cut
// down to a wrong value. A number written 3.0 is refused, as JSON holds it as a fraction.
int integer(const json& j, const Where& w, int min, int max) {
    if (!j.is_number_integer()) w.fail("must be a whole number");
    auto v = j.get<int64_t>();
    if (v < min || v > max) w.fail("must be from " + std::to_string(min) + " to " + std::to_string(max));
    return static_cast<int>(v);
}

double number(const json& obj, const char* key, double def, const Where& w) {
    if (!obj.contains(key)) return def;
    const json& j = obj[key];
    if (!j.is_number()) w.at(key).fail("must be a number");
    double v = j.get<double>();
    // Both limits are themselves refused, and the negated form would refuse a NaN as well, which
    // compares false with everything.
    if (!(v > -1e7 && v < 1e7)) w.at(key).fail("out of range");
    return v;
}

// `required` asks only that the field is present. An empty string passes, which is why parseClip
// tests for an empty child name itself.
std::string text(const json& obj, const char* key, const Where& w, bool required = false) {
    if (!obj.contains(key)) {
        if (required) w.at(key).fail("is missing");
        return {};
    }
    if (!obj[key].is_string()) w.at(key).fail("must be a string");
    return obj[key].get<std::string>();
}

bool flag(const json& obj, const char* key, bool def, const Where& w) {
    if (!obj.contains(key)) return def;
    if (!obj[key].is_boolean()) w.at(key).fail("must be true or false");
    return obj[key].get<bool>();
}

uint32_t colour(const json& j, const Where& w) {
    if (!j.is_string()) w.fail("must be a colour \"#rrggbb\"");
    std::string s = j.get<std::string>();
    // The length is tested first, so reading s[0] and starting at the second character are valid.
    // With six hex digits certain, stoul below can neither throw nor overflow: "#ff8000" gives
    // 0xff8000.
    if (s.size() != 7 || s[0] != '#' || !std::all_of(s.begin() + 1, s.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
        w.fail("must be a colour \"#rrggbb\"");
    return static_cast<uint32_t>(std::stoul(s.substr(1), nullptr, 16));
}

// A frame number or a label of the class.
int frameRef(const json& j, const ClipClass& cls, const Where& w) {
    // Labels resolve against cls as filled so far, so its frame count and labels must be parsed
    // before anything that refers to a frame.
    if (j.is_string()) {
        auto f = cls.frameOf(j.get<std::string>());
        if (!f) w.fail("no label \"" + j.get<std::string>() + "\"");
        return *f;
    }
    return integer(j, w, 1, cls.frames);
}

// [first, last] within the class's frames; absent: all of them.
std::pair<int, int> frameRange(const json& obj, const ClipClass& cls, const Where& w) {
    if (!obj.contains("frames")) return {1, cls.frames};
    const json& r = obj["frames"];
    Where rw = w.at("frames");
    if (!r.is_array() || r.size() != 2) rw.fail("must be [first, last]");
    // Both ends become numbers before they are compared, so labels and numbers can be mixed. A
    // range of one frame, such as [5, 5], is accepted.
    int a = frameRef(r[0], cls, rw);
    int b = frameRef(r[1], cls, rw);
    if (b < a) rw.fail("last frame before first");
    return {a, b};
}

// Replaces each "{key}" by its value: with name = red, "{name}Icon" becomes "redIcon". A token
// whose key is not in vars stays as written.
std::string substitute(std::string s, const std::map<std::string, std::string>& vars) {
    for (const auto& [key, value] : vars) {
        std::string token = "{" + key + "}";
        // The search goes on after the inserted text, so a value that contains its own token
        // cannot loop for ever.
        for (size_t at = s.find(token); at != std::string::npos; at = s.find(token, at + value.size()))
            s.replace(at, token.size(), value);
    }
    return s;
}

// A table value as a reader reads it: words split where a capital follows a small letter or a
// digit, the first letter a capital ("kuugaTitan" reads "Kuuga Titan", "agitoEX" "Agito EX"). A
// word that `readings` holds (small letters) is read as it says: a run-together word the split
// cannot find ("darkdecade" reads "Dark Decade").
std::string titleOf(const std::string& value, const std::map<std::string, std::string>& readings) {
    // Starts with one empty word, so that words.back() exists from the first character on.
    std::vector<std::string> words(1);
    for (size_t i = 0; i < value.size(); ++i) {
        char c = value[i];
        auto before = static_cast<unsigned char>(i > 0 ? value[i - 1] : ' ');
        bool hump = i > 0 && std::isupper(static_cast<unsigned char>(c)) && (std::islower(before) || std::isdigit(before));
        // A new word is begun only if the current one has letters, so "a__b" gives two words.
        // Traced: "form2Red_alt" splits before R, which follows a digit, and at the underscore,
        // and reads "Form2 Red alt"; only the first word is given a capital.
        if ((c == '_' || hump) && !words.back().empty()) words.emplace_back();
        if (c != '_') words.back() += c;
    }
    std::string out;
    for (const std::string& word : words) {
        // An underscore at the end leaves an empty last word, dropped here.
        if (word.empty()) continue;
        std::string key;
        for (char c : word) key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        auto it = readings.find(key);
        std::string shown = it != readings.end() ? it->second : word;
        // shown has at least one character: empty words were passed over, and loadString refuses
        // an empty reading.
        if (out.empty()) shown[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(shown[0])));
        else out += ' ';
        out += shown;
    }
    return out;
}

// Builds one class from its JSON, in a fixed order: frame count, labels, then stops, children and
// shapes, which refer to both. vars is empty for a class written out in full and holds a row's
// values for one made from a template; only a child's class and a shape's text are substituted.
ClipClass parseClip(const std::string& name, const json& def, const std::string& file,
                    const std::map<std::string, std::string>& vars) {
    Where w{file, name, ""};
    object(def, w);
    onlyKeys(def, w, {"behaviour", "frames", "labels", "stops", "children", "draw"});
    ClipClass cls;
    cls.name = name;
    cls.file = file;
    cls.behaviour = text(def, "behaviour", w);
    if (def.contains("frames")) cls.frames = integer(def["frames"], w.at("frames"), 1, 100000);
    if (def.contains("labels")) {
        Where lw = w.at("labels");
        object(def["labels"], lw);
        for (const auto& [label, frame] : def["labels"].items()) {
            if (label.empty()) lw.fail("empty label");
            // A label's frame must lie within the frame count read just above, so "frames" has to
            // be handled first.
            cls.labels[label] = integer(frame, lw.at(label), 1, cls.frames);
        }
    }
    if (def.contains("stops")) {
        Where sw = w.at("stops");
        if (!def["stops"].is_array()) sw.fail("must be a list of frames or labels");
        for (const auto& s : def["stops"]) cls.stops.insert(frameRef(s, cls, sw));
    }
    if (def.contains("children")) {
        if (!def["children"].is_array()) w.at("children").fail("must be a list");
        int i = 0;
        for (const auto& c : def["children"]) {
            Where cw = w.at("children[" + std::to_string(i++) + "]");
            object(c, cw);
            onlyKeys(c, cw, {"name", "class", "frames", "x", "y", "scale", "scaleX", "scaleY", "visible", "keys"});
            Placement p;
            p.name = text(c, "name", cw, true);
            p.className = substitute(text(c, "class", cw, true), vars);
            if (p.name.empty()) cw.at("name").fail("is empty");
            // p joins cls.placements only at the end of the loop, so this finds earlier children
            // alone. A name may be used once per class, even where two children's frames would not
            // overlap.
            if (cls.placement(p.name)) cw.at("name").fail("\"" + p.name + "\" is placed twice");
            std::tie(p.first, p.last) = frameRange(c, cls, cw);
            // "scale" is only the default for both axes: scale 2 with scaleY 3 gives 2 across and
            // 3 down. The later keys take scaleX and scaleY alone.
            double scale = number(c, "scale", 1, cw);
            ChildKey base{p.first, number(c, "x", 0, cw), number(c, "y", 0, cw), number(c, "scaleX", scale, cw),
                          number(c, "scaleY", scale, cw), flag(c, "visible", true, cw)};
            // The child's own fields become the key of its first frame, so keys is never empty and
            // back() below is valid.
            p.keys.push_back(base);
            if (c.contains("keys")) {
                if (!c["keys"].is_array()) cw.at("keys").fail("must be a list");
                int k = 0;
                for (const auto& key : c["keys"]) {
                    Where kw = cw.at("keys[" + std::to_string(k++) + "]");
                    object(key, kw);
                    onlyKeys(key, kw, {"frame", "x", "y", "scaleX", "scaleY", "visible"});
                    if (!key.contains("frame")) kw.at("frame").fail("is missing");
                    // A key states only what changes; the rest comes from the key before it. A
                    // child at x 10, y 5 with a key {"frame": 8, "x": 30} is at 30, 5 from that
                    // key, and a later key without x keeps 30.
                    ChildKey prev = p.keys.back();
                    ChildKey next{frameRef(key["frame"], cls, kw.at("frame")), number(key, "x", prev.x, kw),
                                  number(key, "y", prev.y, kw), number(key, "scaleX", prev.scaleX, kw),
                                  number(key, "scaleY", prev.scaleY, kw), flag(key, "visible", prev.visible, kw)};
                    // Frames must strictly rise. For a child on frames 5 to 20 a key on 5 is
                    // refused, since the base key already holds that frame, and so are two keys on
                    // one frame.
                    if (next.frame <= prev.frame || !p.covers(next.frame))
                        kw.at("frame").fail("keys must rise within the child's frames");
                    p.keys.push_back(next);
                }
            }
            // List order is kept, so an index into placements is the same number as in
            // "children[i]"; validate() relies on this for its messages.
            cls.placements.push_back(std::move(p));
        }
    }
    if (def.contains("draw")) {
        if (!def["draw"].is_array()) w.at("draw").fail("must be a list");
        int i = 0;
        for (const auto& d : def["draw"]) {
            Where dw = w.at("draw[" + std::to_string(i++) + "]");
            object(d, dw);
            onlyKeys(d, dw, {"shape", "x", "y", "w", "h", "fill", "stroke", "text", "size", "frames", "hit"});
            Shape s;
            std::string kind = text(d, "shape", dw, true);
            if (kind == "rect") s.kind = Shape::Kind::Rect;
            else if (kind == "ellipse") s.kind = Shape::Kind::Ellipse;
            else if (kind == "text") s.kind = Shape::Kind::Text;
            else dw.at("shape").fail("must be rect, ellipse or text");
            s.x = number(d, "x", 0, dw);
            s.y = number(d, "y", 0, dw);
            s.w = number(d, "w", 0, dw);
            s.h = number(d, "h", 0, dw);
            // A width or height of zero passes, and is what a shape gets when it gives none.
            if (s.w < 0 || s.h < 0) dw.fail("negative size");
            if (d.contains("fill")) s.fill = colour(d["fill"], dw.at("fill"));
            if (d.contains("stroke")) s.stroke = colour(d["stroke"], dw.at("stroke"));
            s.hit = flag(d, "hit", true, dw);
            s.text = substitute(text(d, "text", dw), vars);
            s.size = number(d, "size", 16, dw);
            std::tie(s.first, s.last) = frameRange(d, cls, dw);
            cls.shapes.push_back(std::move(s));
        }
    }
    return cls;
}

json parseJson(const std::string& data, const std::filesystem::path& file) {
    try {
        return json::parse(data);
    } catch (const json::parse_error& e) {
        size_t upto = std::min(e.byte, data.size());
        long line = 1 + std::count(data.begin(), data.begin() + static_cast<long>(upto), '\n');
        throw LibraryError(file.string() + ":" + std::to_string(line) + ": not valid JSON");
    } catch (const json::out_of_range& e) {
        // A number too large for any type; the message quotes it but gives no position.
        std::string what = e.what();
        size_t open = what.find('\''), close = what.rfind('\'');
        std::string number = open < close ? what.substr(open + 1, close - open - 1) : std::string();
        size_t at = number.empty() ? std::string::npos : data.find(number);
        long line = at == std::string::npos ? 1 : 1 + std::count(data.begin(), data.begin() + static_cast<long>(at), '\n');
        throw LibraryError(file.string() + ":" + std::to_string(line) + ": a number out of range");
    }
}

}  // namespace

// Registering a name again replaces the earlier factory and names, unlike clips, sounds and
// values, where a second definition is refused. The name is matched with a class's "behaviour"
// field, or with the class's own name when that field is empty.
void Library::registerBehaviour(const std::string& name, BehaviourFactory factory, FixedNames names) {
    behaviours_[name] = {std::move(factory), std::move(names)};
}

void Library::addClip(ClipClass cls) {
    if (has(cls.name)) throw LibraryError(cls.file + ": class " + cls.name + ": defined twice");
    // Copied out first, because cls is moved from in the next statement and its name could no
    // longer serve as the key.
    std::string name = cls.name;
    clips_[name] = std::make_shared<const ClipClass>(std::move(cls));
}

void Library::addSound(SoundClass cls) {
    if (has(cls.name)) throw LibraryError(cls.file + ": class " + cls.name + ": defined twice");
    if (!audioFolder_.empty()) {
        // "HitClass" looks for Hit.wav, then Hit.ogg, and the first one found wins.
        // audioFolderNotes() strips the same ending, so the two must change together.
        std::string base = cls.name.ends_with("Class") ? cls.name.substr(0, cls.name.size() - 5) : cls.name;
        for (const char* ext : {".wav", ".ogg"}) {
            auto candidate = audioFolder_ / (base + ext);
            // With an error code the test does not throw: a file that cannot be examined counts as
            // not there, and the sound is still added with its duration.
            std::error_code ec;
            if (std::filesystem::is_regular_file(candidate, ec)) {
                cls.audioFile = candidate.string();
                break;
            }
        }
    }
    std::string name = cls.name;
    sounds_[name] = std::make_shared<const SoundClass>(std::move(cls));
}

// The message has no file to name, so loadString tests for a duplicate itself before calling this.
void Library::addValue(const std::string& name) {
    if (has(name)) throw LibraryError("value " + name + ": defined twice");
    values_[name] = true;
}

void Library::loadFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) throw LibraryError(folder.string() + ": not a folder");
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    // A folder that cannot be opened gives an empty listing and sets ec, so without this test it
    // would pass for a folder with no JSON.
    if (ec) throw LibraryError(folder.string() + ": cannot be listed");
    // Directory order is unspecified. Sorting makes the load order repeatable, and with it which
    // of two files is told as defining a name twice.
    std::sort(files.begin(), files.end());
    for (const auto& f : files) loadFile(f);
}

void Library::loadFile(const std::filesystem::path& path) {
    // Only a plain file: a folder reads as nothing, and a pipe or a device may never end.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) throw LibraryError(path.string() + ": cannot be read (not a file)");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw LibraryError(path.string() + ": cannot be read");
    std::ostringstream buf;
    buf << in.rdbuf();
    loadString(buf.str(), path);
}

// Reads clips, sounds, values and then families, adding each definition as soon as it is parsed;
// those added before a failure stay in the library. path need not be read from: it names the file
// in messages and is the base for the families' table paths.
void Library::loadString(const std::string& data, const std::filesystem::path& path) {
    const std::string file = path.string();
    json root = parseJson(data, path);
    Where w{file, "", ""};
    object(root, w);
    onlyKeys(root, w, {"clips", "sounds", "values", "templates", "families"});
    if (root.contains("clips")) {
        object(root["clips"], w.at("clips"));
        for (const auto& [name, def] : root["clips"].items()) addClip(parseClip(name, def, file, {}));
    }
    if (root.contains("sounds")) {
        object(root["sounds"], w.at("sounds"));
        for (const auto& [name, def] : root["sounds"].items()) {
            Where sw{file, name, ""};
            object(def, sw);
            onlyKeys(def, sw, {"durationMs"});
            if (!def.contains("durationMs")) sw.at("durationMs").fail("is missing");
            // The audio file is left empty here, for addSound to fill in if it finds one.
            addSound({name, file, integer(def["durationMs"], sw.at("durationMs"), 0, 3600000), {}});
        }
    }
    if (root.contains("values")) {
        if (!root["values"].is_array()) w.at("values").fail("must be a list of names");
        for (const auto& v : root["values"]) {
            if (!v.is_string()) w.at("values").fail("must be a list of names");
            // Each name is added at once, so this also catches a name given twice within the same
            // list.
            if (has(v.get<std::string>())) w.at("values").fail("\"" + v.get<std::string>() + "\" is defined twice");
            addValue(v.get<std::string>());
        }
    }
    // Templates are kept as raw JSON and parsed anew for each table row with that row's values.
    const json templates = root.contains("templates") ? object(root["templates"], w.at("templates")) : json::object();
    if (root.contains("families")) {
        if (!root["families"].is_array()) w.at("families").fail("must be a list");
        int i = 0;
        for (const auto& fam : root["families"]) {
            Where fw = w.at("families[" + std::to_string(i++) + "]");
            object(fam, fw);
            onlyKeys(fam, fw, {"table", "column", "prefix", "suffix", "template", "durationColumn", "titles"});
            // As the user gave the library's folder, without the steps up and back down.
            auto tablePath = (path.parent_path() / text(fam, "table", fw, true)).lexically_normal();
            // A problem of the table is told under the family's field that led to it.
            auto inField = [&fw](const char* field, const auto& fn) {
                // Gives back what fn returns. A LibraryError is thrown again with the family's
                // file and field in front; other exceptions pass through unchanged.
                try {
                    return fn();
                } catch (const LibraryError& e) {
                    fw.at(field).fail(std::string(messageOf(e)));
                }
            };
            // The pointer returned here is a temporary; the reference stays valid because tables_
            // keeps its own share of the table.
            const Table& table = *inField("table", [&] {
                std::error_code ec;
                // Example: for data/lib/a.json and the table "../tables/t.csv" the path becomes
                // data/tables/t.csv. Its folder is named tables and its parent, data, is also the
                // parent of data/lib, so a missing folder gets the fuller message. In other cases
                // the plain error of reading the table is told.
                auto folder = tablePath.parent_path();
                // A library folder copied on its own: say where its tables belong.
                if (folder.filename() == "tables" && !std::filesystem::exists(folder, ec) &&
                    folder.parent_path() == path.parent_path().lexically_normal().parent_path())
                    throw LibraryError(tablePath.string() + ": cannot be read (no such file): the folder " + folder.string() +
                                       " is missing; the tables folder belongs beside the library folder");
                return this->table(tablePath);
            });
            std::string column = text(fam, "column", fw, true);
            size_t col = inField("column", [&] { return table.column(column); });
            std::string prefix = text(fam, "prefix", fw), suffix = text(fam, "suffix", fw);
            std::string tmpl = text(fam, "template", fw);
            std::string durationColumn = text(fam, "durationColumn", fw);
            // The two sides are equal when both fields are given or neither is, so exactly one
            // gets past. From here on, a non-empty tmpl means clips and an empty one sounds.
            if (tmpl.empty() == durationColumn.empty()) fw.fail("give either a template (clips) or a durationColumn (sounds)");
            if (!tmpl.empty() && !templates.contains(tmpl)) fw.at("template").fail("no template \"" + tmpl + "\"");
            // The 0 for a clip family is only a filler: dcol is read in the sound branch alone.
            size_t dcol = durationColumn.empty() ? 0 : inField("durationColumn", [&] { return table.column(durationColumn); });
            // The readings of run-together words for {title}: a table of `word` and `reading`.
            std::map<std::string, std::string> readings;
            if (std::string titles = text(fam, "titles", fw); !titles.empty()) {
                if (tmpl.empty()) fw.at("titles").fail("is for clips made from a template");
                inField("titles", [&] {
                    const Table& t = *this->table(path.parent_path() / titles);
                    size_t word = t.column("word"), reading = t.column("reading");
                    for (size_t r = 0; r < t.rows.size(); ++r) {
                        const std::string& key = t.rows[r][word];
                        std::string problem = t.where(r);
                        if (key.empty() || t.rows[r][reading].empty()) {
                            problem += ": a word and its reading are both needed";
                            throw LibraryError(problem);
                        }
                        // titleOf puts a word in small letters before it looks it up, so a key
                        // with a capital could never match.
                        if (std::any_of(key.begin(), key.end(), [](char c) { return std::isupper(static_cast<unsigned char>(c)); })) {
                            problem += ": the word \"";
                            problem += key;
                            problem += "\" is matched in small letters: write it so";
                            throw LibraryError(problem);
                        }
                        // If a word appears in several rows, the last one counts.
                        readings[key] = t.rows[r][reading];
                    }
                    return 0;
                });
            }
            for (size_t r = 0; r < table.rows.size(); ++r) {
                const std::string& value = table.rows[r][col];
                // An empty cell makes nothing, so a row can stay out of a family.
                if (value.empty()) continue;
                std::string name = prefix + value + suffix;
                try {
                    if (!tmpl.empty()) {
                        // With prefix "Card", suffix "Class" and the cell "redStar", {name} is
                        // "redStar", {title} is "Red Star" and {class} is "CardredStarClass", the
                        // name the clip is added under.
                        addClip(parseClip(name, templates[tmpl], file, {{"name", value}, {"title", titleOf(value, readings)}, {"class", name}}));
                    } else {
                        const std::string& d = table.rows[r][dcol];
                        char* end = nullptr;
                        long ms = std::strtol(d.c_str(), &end, 10);
                        // The empty cell needs its own test, as strtol reads it as 0 with nothing
                        // left over. *end catches trailing text such as "12x", and a number too
                        // large for long comes back as the largest long, which the upper limit
                        // refuses.
                        if (d.empty() || *end || ms < 0 || ms > 3600000)
                            throw LibraryError("column " + durationColumn + ": not a duration in ms");
                        addSound({name, table.file, ms, {}});
                    }
                } catch (const LibraryError& e) {
                    // Puts the table row in front, since the JSON alone does not tell which of
                    // many rows failed.
                    throw LibraryError(table.where(r) + ": " + std::string(messageOf(e)));
                }
            }
        }
    }
}

// The order matters: placed classes and named behaviours must exist before the tree walk follows
// them, and the tree must be finite and small before a clip is made. Data problems are thrown at
// the first one found; unused audio files are only returned as notes.
std::vector<std::string> Library::validate(Stage& stage) const {
    for (const auto& [name, cls] : clips_) {
        for (size_t i = 0; i < cls->placements.size(); ++i) {
            const auto& p = cls->placements[i];
            if (!clips_.count(p.className))
                Where{cls->file, name, "children[" + std::to_string(i) + "].class"}.fail("no clip class \"" + p.className + "\"");
        }
        if (!cls->behaviour.empty() && !behaviours_.count(cls->behaviour))
            Where{cls->file, name, "behaviour"}.fail("no behaviour \"" + cls->behaviour + "\" is registered");
    }
    // A class that places itself, directly or not, would never finish being made; one whose
    // placements multiply into a huge tree would take the start-up down with it.
    std::map<std::string, int, std::less<>> state;  // 1 visiting, 2 done
    std::map<std::string, uint64_t, std::less<>> treeSize;  // clips it makes at most, itself included
    // Walks depth first and works out each class once, however often it is placed. If A places B
    // twice and B places C, the sizes are C 1, B 2 and A 1 + 2 + 2 = 5.
    std::function<void(const ClipClass&)> visit = [&](const ClipClass& cls) {
        state[cls.name] = 1;
        uint64_t size = 1;
        for (size_t i = 0; i < cls.placements.size(); ++i) {
            const auto& child = *clips_.find(cls.placements[i].className)->second;
            // A class not met before is entered with 0. Finding 1 means the child is still being
            // visited further up, so the placements form a circle.
            int s = state[child.name];
            if (s == 1)
                Where{cls.file, cls.name, "children[" + std::to_string(i) + "].class"}.fail("places itself through " + child.name);
            if (s == 0) visit(child);
            size += treeSize[child.name];
            // Tested after each addition; every finished child is within the limit itself, so size
            // passes it by one child's tree at most before this stops.
            if (size > maxTreeClips)
                Where{cls.file, cls.name, "children"}.fail("would make more than " + std::to_string(maxTreeClips) + " clips");
        }
        treeSize[cls.name] = size;
        state[cls.name] = 2;
    };
    for (const auto& [name, cls] : clips_)
        if (!state[name]) visit(*cls);
    for (const auto& [name, cls] : clips_) {
        const std::string& behaviour = cls->behaviour.empty() ? name : cls->behaviour;
        auto b = behaviours_.find(behaviour);
        // Only a class without a "behaviour" field gets here, as a named but unregistered one was
        // refused above. It is made as a plain Clip and has no fixed names to check.
        if (b == behaviours_.end()) continue;
        // Makes the clip as a trial and drops it at once, so that an exception from the
        // behaviour's factory appears now, under the class that uses it.
        try {
            (void)makeClip(stage, name);
        } catch (const std::exception& e) {
            Where{cls->file, name, "behaviour"}.fail(std::string(messageOf(e)));
        }
        checkFixedNames(*cls, behaviour, b->second.names);
    }
    return audioFolderNotes();
}

// Each name is told under the class whose data lacks it: a child's label under the child's class.
void Library::checkFixedNames(const ClipClass& cls, const std::string& behaviour, const FixedNames& names) const {
    const std::string own = behaviour == cls.name ? "its behaviour" : "its behaviour " + behaviour;
    const std::string of = "the behaviour of " + cls.name;
    for (const auto& sound : names.sounds)
        if (!soundClass(sound))
            Where{cls.file, cls.name, "behaviour"}.fail(own + " plays the sound \"" + sound + "\", which the library does not hold");
    for (const auto& clip : names.clips)
        if (!clipClass(clip))
            Where{cls.file, cls.name, "behaviour"}.fail(own + " uses the clip class \"" + clip + "\", which the library does not hold");
    for (const auto& reach : names.reaches) {
        const ClipClass* at = &cls;
        std::string_view path = reach.path;
        // "panel.icon" is walked as follows: dot 5 gives "panel", from becomes 6, dot is then the
        // length 10 and gives "icon", and from 11 ends the loop. An empty path skips the loop, so
        // the labels are looked up in cls itself.
        for (size_t from = 0; !path.empty() && from <= path.size();) {
            size_t dot = std::min(path.find('.', from), path.size());
            std::string child(path.substr(from, dot - from));
            const Placement* p = at->placement(child);
            if (!p) Where{at->file, at->name, "children"}.fail("no child \"" + child + "\", which " + (at == &cls ? own : of) + " reaches");
            at = clipClass(p->className);  // placed classes exist: checked before
            from = dot + 1;
        }
        for (const auto& label : reach.labels)
            if (!at->frameOf(label))
                Where{at->file, at->name, "labels"}.fail("no label \"" + label + "\", which " + (at == &cls ? own : of) + " goes to");
    }
}

// Reads a table on first use and then hands out the same one, so families that share a table share
// one copy and a later change to the file is not seen.
std::shared_ptr<const Table> Library::table(const std::filesystem::path& path) const {
    std::error_code ec;
    // Different spellings of one path, such as through ".." or a link, come to the same key. If
    // the file system cannot resolve it, the path tidied as text serves instead.
    auto key = std::filesystem::weakly_canonical(path, ec);
    if (ec) key = path.lexically_normal();
    auto& slot = tables_[key];
    // If reading throws, the slot stays empty and the next call tries again.
    if (!slot) slot = std::make_shared<const Table>(readTable(path.lexically_normal()));
    return slot;
}

std::vector<std::string> Library::audioFolderNotes() const {
    std::vector<std::string> notes;
    std::error_code ec;
    if (audioFolder_.empty() || !std::filesystem::is_directory(audioFolder_, ec)) return notes;
    std::set<std::string, std::less<>> bases;
    for (const auto& [name, cls] : sounds_) bases.insert(name.ends_with("Class") ? name.substr(0, name.size() - 5) : name);
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(audioFolder_, ec))
        if (entry.is_regular_file(ec)) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
        std::string ext = f.extension().string();
        // The extension is compared as written, so ".WAV" does not count as playable here, in line
        // with the small letters addSound tries.
        bool playable = ext == ".wav" || ext == ".ogg";
        bool named = bases.count(f.stem().string()) > 0;
        if (playable && !named)
            notes.push_back(f.string() + ": no sound is named " + f.stem().string() + "Class; not used");
        else if (!playable && named)
            notes.push_back(f.string() + ": only .wav and .ogg files are played; not used");
    }
    return notes;
}

// Gathers names from every registered behaviour, whether or not the library holds such sounds; the
// set sorts them and merges those that several behaviours share.
std::vector<std::string> Library::fixedSoundNames() const {
    std::set<std::string> names;
    for (const auto& [name, b] : behaviours_) names.insert(b.names.sounds.begin(), b.names.sounds.end());
    return {names.begin(), names.end()};
}

// Clips, sounds and values share one set of names. The add methods use this to refuse duplicates,
// and the make methods to tell a name of another kind from an unknown one.
bool Library::has(std::string_view name) const {
    return clips_.count(name) || sounds_.count(name) || values_.count(name);
}

// Null when there is no such clip class. The library owns the result, so a caller must not delete
// it.
const ClipClass* Library::clipClass(std::string_view name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second.get();
}

const SoundClass* Library::soundClass(std::string_view name) const {
    auto it = sounds_.find(name);
    return it == sounds_.end() ? nullptr : it->second.get();
}

std::vector<std::string> Library::clipNames() const {
    std::vector<std::string> out;
    for (const auto& [n, c] : clips_) out.push_back(n);
    return out;
}

std::vector<std::string> Library::soundNames() const {
    std::vector<std::string> out;
    for (const auto& [n, c] : sounds_) out.push_back(n);
    return out;
}

// Has three outcomes: a clip; null when the name belongs to a sound or a value; AssetNotFound when
// nothing has that name. Callers must be ready for the null.
std::shared_ptr<Clip> Library::makeClip(Stage& stage, std::string_view name) const {
    auto it = clips_.find(name);
    if (it == clips_.end()) {
        if (has(name)) return nullptr;
        throw AssetNotFound(std::string(name));
    }
    const auto& cls = it->second;
    // A class without a "behaviour" field can still have one, registered under the class's own
    // name. validate() chooses in the same way, and the two must agree.
    const std::string& behaviour = cls->behaviour.empty() ? cls->name : cls->behaviour;
    auto b = behaviours_.find(behaviour);
    ClipInit init{&stage, cls};
    if (b == behaviours_.end()) return std::make_shared<Clip>(std::move(init));
    auto clip = b->second.factory(std::move(init));
    // A null from a factory is refused, so that a null result keeps its one meaning: the name is
    // not a clip's.
    if (!clip) throw LibraryError("behaviour " + behaviour + " made nothing");
    return clip;
}

// Follows the same three outcomes as makeClip, with null for the name of a clip or a value. Each
// call makes a new Sound, and all those of one name share the class data.
SoundPtr Library::makeSound(Stage& stage, std::string_view name) const {
    auto it = sounds_.find(name);
    if (it == sounds_.end()) {
        if (has(name)) return nullptr;
        throw AssetNotFound(std::string(name));
    }
    return std::make_shared<Sound>(stage, it->second);
}

}  // namespace platform

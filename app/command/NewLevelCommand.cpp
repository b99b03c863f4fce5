// A new level's files, planned whole before anything is written, so that a
// refusal leaves the checkout as it was.
#include "app/command/NewLevelCommand.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "app/ExitCode.h"
#include "app/LevelFiles.h"
#include "engine/FileRead.h"

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {
// A level started from nothing: the shared HUD, the question, an empty puzzle
// on a background of its own and the input blocker every level ends with.
constexpr const char* emptyLevelScene = R"({"objects": [
  {"name": "CanvasLevel", "components": [{"type": "Canvas", "sortOrder": 0}], "children": [
    {"name": "Background", "position": [540, 960], "size": [1080, 1920],
     "components": [{"type": "Image", "picture": "Pictures/Ui/background_level", "catchesHits": false}]},
    {"include": "Scenes/Hud/QuestionText"},
    {"name": "Puzzle", "position": [0, 0], "size": [1080, 1920], "pivot": [0, 0], "children": [
      {"name": "Background", "position": [540, 830], "size": [1080, 1260],
       "components": [{"type": "Image", "picture": "@PICTURES@/background", "catchesHits": false}]},
      {"name": "InputBlocker", "active": false, "position": [540, 830], "size": [1080, 1300],
       "components": [{"type": "Image", "picture": "Pictures/Ui/white", "color": [0, 0, 0, 0]}]}]}]},
  {"include": "Scenes/Hud/LevelHud"}]})";

// The puzzle's backdrop to draw over, in the frame every level picture has.
constexpr const char* emptyBackground
    = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1080\" height=\"1260\" viewBox=\"0 0 1080 1260\">\n"
      "<defs><linearGradient id=\"sky\" x1=\"0%\" y1=\"0%\" x2=\"0%\" y2=\"100%\"><stop offset=\"0\" "
      "stop-color=\"#9ccfff\"/><stop offset=\"1\" stop-color=\"#e6f3ff\"/></linearGradient></defs>\n"
      "<rect width=\"1080\" height=\"1260\" fill=\"url(#sky)\"/>\n"
      "<rect y=\"900\" width=\"1080\" height=\"360\" fill=\"#8fd07a\"/>\n"
      "</svg>\n";

// The order here is the order of the members in a new record. Each name also has an entry in
// emptyLevelTexts, so looking one up in the texts finds a placeholder even when the liked level
// lacks it.
const char* const questionMembers[] = {"question", "hint_1", "hint_2", "punch_line"};

// The whole content of one file, for new files and for changed ones alike: a changed file is read,
// edited in memory and written back in full.
struct FileToWrite {
    fs::path path;
    std::string text;
};
// An empty `from` means there is nothing to copy: that picture goes out as text through `files`,
// and its entry here only supplies the line in the docs section.
struct PictureToCopy {
    fs::path from;
    fs::path to;
    std::string description;
};

// Everything the new level writes, and every reason it may not.
struct Plan {
    // A single entry stops RunNewLevel before its first write, so a step may record a problem and
    // carry on to find more.
    std::vector<std::string> problems;
    // Written in this order, and before any picture is copied.
    std::vector<FileToWrite> files;
    std::vector<PictureToCopy> pictures;
    // Printed after everything is written; a note never stops the command.
    std::vector<std::string> notes;
};

// An empty result always comes with an entry in plan.problems, so callers can just return or skip
// the file without reporting it again.
std::optional<std::string> ReadText(const fs::path& file, Plan& plan)
{
    std::string text;
    if (int failure = FileRead::Whole(file, FileRead::dataLimit, text)) {
        plan.problems.push_back(file.string() + ": cannot read it (" + FileRead::Problem(failure, FileRead::dataLimit) + ")");
        return std::nullopt;
    }
    return text;
}

// Keeps the same contract as ReadText: no result means the problem is already recorded. Json is
// the ordered variant, so the members of a file that is read, changed and dumped again stay in
// their order.
std::optional<Json> ReadJson(const fs::path& file, Plan& plan)
{
    auto text = ReadText(file, plan);
    if (!text)
        return std::nullopt;
    try {
        return Json::parse(*text);
    } catch (const Json::exception& error) {
        plan.problems.push_back(file.string() + ": not JSON (" + error.what() + "); outwit check says where");
        return std::nullopt;
    }
}

std::string Dumped(const Json& json) { return json.dump(2, ' ', false, Json::error_handler_t::strict) + "\n"; }

// Points every picture of one level's folder at another's; names the other
// levels' pictures it leaves where they are.
void MovePictures(Json& json, const std::string& from, const std::string& to, std::vector<std::string>& elsewhere)
{
    // Walks the whole tree in place. Iterating over an object visits its values, so member names
    // are never changed, whatever they look like.
    if (json.is_object() || json.is_array()) {
        for (auto& member : json)
            MovePictures(member, from, to, elsewhere);
    } else if (json.is_string()) {
        // `from` and `to` both end in a slash, so a folder whose name merely begins like the liked
        // one does not match. With `from` Pictures/Levels/A/ and `to` Pictures/Levels/B/,
        // Pictures/Levels/A/cat becomes Pictures/Levels/B/cat, while Pictures/Levels/AB/cat is
        // left alone and listed once in `elsewhere`.
        std::string text = json.get<std::string>();
        if (text.starts_with(from))
            json = to + text.substr(from.size());
        else if (text.starts_with("Pictures/Levels/") && std::find(elsewhere.begin(), elsewhere.end(), text) == elsewhere.end())
            elsewhere.push_back(text);
    }
}

// One row of docs/levels.md: | N | question | script | trick | family | [chapter](levels/chapter.md) |
struct IndexRow {
    // Index into the vector from Lines, counted from 0; the new row is inserted at the previous
    // level's line + 1.
    std::size_t line = 0;
    std::string question, script, trick, family, chapter;
};

// Finds the first row whose number is `level`. Headings, separators and rows of another shape do
// not match and are passed over.
std::optional<IndexRow> FindRow(const std::vector<std::string>& lines, int level)
{
    // The whole line must match: six cells with single spaces around them, the last one a link
    // into levels/. "| 12 | Q | S | T | F | [11-20](levels/11-20.md) |" gives the chapter
    // "levels/11-20.md", a path relative to docs.
    static const std::regex row(R"(^\| (\d+) \| (.*?) \| (.*?) \| (.*?) \| (.*?) \| \[[^\]]*\]\((levels/[\w.-]+\.md)\) \|$)");
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::smatch match;
        if (std::regex_match(lines[i], match, row) && std::stoi(match[1].str()) == level)
            return IndexRow{i, match[2].str(), match[3].str(), match[4].str(), match[5].str(), match[6].str()};
    }
    return std::nullopt;
}

// Splits without the newlines. A final newline adds no empty last line, so "a\nb\n" and "a\nb"
// both give two lines, and an empty text gives none.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            if (start < text.size())
                lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// Ends every line with a newline, the last one too, so an index without a final newline gains one
// when it is written back.
std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (auto& line : lines)
        text += line + "\n";
    return text;
}

// The first family of the index's family table (headed "| Family |"), for a level started from nothing.
std::string FirstFamily(const std::vector<std::string>& lines)
{
    // The first data row stands two lines below the header, after the separator row, hence `i +
    // 2`. The name must be lower-case letters and spaces: "| word play | ..." gives "word play".
    // Without such a table the result is empty.
    static const std::regex familyRow(R"(^\| ([a-z][a-z ]*) \| .*)");
    for (std::size_t i = 0; i + 2 < lines.size(); ++i) {
        std::smatch match;
        if (lines[i].starts_with("| Family |") && std::regex_match(lines[i + 2], match, familyRow))
            return match[1].str();
    }
    return "";
}

// "- name.svg: what it shows" of a level's picture list in its chapter.
std::string PictureDescription(const std::string& chapter, int level, const std::string& picture)
{
    // The colon ends the number, so that looking for level 1 does not stop at "## Level 12:".
    std::string heading = "## Level " + std::to_string(level) + ":";
    std::size_t section = chapter.find("\n" + heading);
    if (section == std::string::npos)
        return "";
    // `section` is the newline before the heading. Searching from one past it skips this heading
    // and finds the next one, which ends the section; in the last section the body runs to the end
    // of the chapter.
    std::size_t end = chapter.find("\n## ", section + 1);
    std::string body = chapter.substr(section, end == std::string::npos ? std::string::npos : end - section);
    std::string item = "\n- " + picture + ": ";
    std::size_t at = body.find(item);
    if (at == std::string::npos)
        return "";
    // Steps past the "- name.svg: " part, so only the description up to the end of the line is
    // returned. If no newline follows, the count is larger than what is left and substr takes the
    // rest.
    at += item.size();
    return body.substr(at, body.find('\n', at) - at);
}

// The chapter file that holds level N (docs/levels/A-B.md with A <= N <= B), or none.
std::optional<std::string> ChapterHolding(const fs::path& chapters, int level)
{
    // Only names that match in full count, such as 11-20.md, which holds levels 11 to 20 with both
    // ends included; other files in the folder are ignored.
    static const std::regex range(R"((\d+)-(\d+)\.md)");
    std::error_code error;
    std::vector<std::string> names;
    for (auto it = fs::directory_iterator(chapters, error); !error && it != fs::directory_iterator(); it.increment(error))
        names.push_back(it->path().filename().string());
    // A directory is listed in no particular order. Sorting makes the choice the same on every run
    // should two ranges overlap.
    std::sort(names.begin(), names.end());
    for (auto& name : names) {
        std::smatch match;
        if (std::regex_match(name, match, range) && std::stoi(match[1].str()) <= level && level <= std::stoi(match[2].str()))
            return name;
    }
    return std::nullopt;
}

// A level's four texts by member, for a level started from nothing until someone writes them.
using Texts = std::map<std::string, std::string>;
const Texts emptyLevelTexts = {{"question", "What is the trick?"}, {"hint_1", "The first hint."}, {"hint_2", "The second hint."},
    {"punch_line", "The punch line."}};

// Reads and checks everything and writes nothing. It returns early where later steps need what is
// missing, and otherwise keeps collecting problems so that one run reports as many as it can. The
// caller must look at plan.problems first, because a plan with problems may be incomplete.
Plan MakePlan(const NewLevelRequest& request)
{
    Plan plan;
    const fs::path& assets = request.assets;
    const int level = request.level;
    const int like = request.like;
    std::error_code error;

    // numerOfLevels: the highest N with every level up to it present.
    fs::path splashFile = assets / "Scenes" / "Splash.json";
    // Kept as text rather than parsed, so that only the digits of the number change and the rest
    // of the file stays byte for byte the same.
    auto splash = ReadText(splashFile, plan);
    if (!splash)
        return plan;
    static const std::regex promise(R"("numerOfLevels"\s*:\s*(\d+))");
    auto found = std::sregex_iterator(splash->begin(), splash->end(), promise);
    // Exactly one match is required, since only one is replaced: with none there is no count to
    // raise, and with two it would be unclear which one holds.
    if (found == std::sregex_iterator() || std::next(found) != std::sregex_iterator()) {
        plan.problems.push_back(splashFile.string() + ": expected one \"numerOfLevels\" in it");
        return plan;
    }
    // The match points into *splash, which must stay alive and unchanged while `match` is in use;
    // the replacement below is therefore made in a copy.
    const std::smatch match = *found;
    const int levels = std::stoi(match[1].str());
    // With numerOfLevels at 40, level 41 is the only one accepted: 40 and below exist, 42 would
    // leave a gap. The scene file is checked too, in case one is on disk that the number does not
    // count yet.
    if (level <= levels || fs::exists(LevelFiles::Scene(assets, level), error))
        plan.problems.push_back("level " + std::to_string(level) + " exists already (numerOfLevels is " + std::to_string(levels)
            + "): new-level never overwrites a level; the next one is " + std::to_string(levels + 1));
    else if (level > levels + 1)
        plan.problems.push_back("level " + std::to_string(level) + " would leave a gap after level " + std::to_string(levels)
            + ": the next one is " + std::to_string(levels + 1));
    // A leftover picture folder is refused even without a scene, as its files could be mixed with
    // the new ones.
    if (fs::exists(LevelFiles::Pictures(assets, level), error))
        plan.problems.push_back(LevelFiles::Pictures(assets, level).string() + " exists already: new-level never overwrites it");
    if (like > 0 && (like > levels || !fs::is_regular_file(LevelFiles::Scene(assets, like), error)))
        plan.problems.push_back("there is no level " + std::to_string(like) + " to start from (--like)");
    // From here on `level` is exactly `levels + 1` and `like` is 0 or below, or a level that has a
    // scene; the steps below rely on both.
    if (!plan.problems.empty())
        return plan;
    std::string newSplash = *splash;
    // Group 1 is the digits alone. Its offset in the original text is valid in the copy, which is
    // still identical at this point.
    newSplash.replace(match.position(1), match.length(1), std::to_string(level));
    plan.files.push_back({splashFile, newSplash});

    // The scene, and the pictures it shows from the new level's own folder.
    const std::string newFolder = "Pictures/Levels/" + LevelFiles::SceneName(level) + "/";
    Json scene;
    if (like > 0) {
        auto liked = ReadJson(LevelFiles::Scene(assets, like), plan);
        if (!liked)
            return plan;
        scene = std::move(*liked);
        std::vector<std::string> elsewhere;
        MovePictures(scene, "Pictures/Levels/" + LevelFiles::SceneName(like) + "/", newFolder, elsewhere);
        for (auto& picture : elsewhere)
            plan.notes.push_back("the scene still shows " + picture + " from another level's folder; copy it to " + newFolder
                + " if the new level should have its own");
    } else {
        std::string text = emptyLevelScene;
        // 11 is the length of "@PICTURES@/", slash included. newFolder brings its own slash, so
        // "@PICTURES@/background" becomes newFolder followed by "background".
        text.replace(text.find("@PICTURES@/"), 11, newFolder);
        scene = Json::parse(text);
    }
    plan.files.push_back({LevelFiles::Scene(assets, level), Dumped(scene)});

    // The texts, from the liked level's English ones, marked in every language until written there.
    Texts english = emptyLevelTexts;
    fs::path questions = assets / "Localization" / "Questions";
    if (like > 0) {
        auto englishFile = ReadJson(questions / "language_en.json", plan);
        if (!englishFile)
            return plan;
        const Json* records = englishFile->contains("questions") ? &(*englishFile)["questions"] : nullptr;
        // Level N is record N - 1, so --like 3 needs at least three records and reads the one at
        // index 2.
        if (!records || !records->is_array() || records->size() < static_cast<std::size_t>(like)
            || !(*records)[like - 1].is_object()) {
            plan.problems.push_back((questions / "language_en.json").string() + ": no record for level " + std::to_string(like));
            return plan;
        }
        // A member that is absent or not a string keeps its placeholder from emptyLevelTexts.
        for (const char* member : questionMembers)
            if (auto text = (*records)[like - 1].find(member); text != (*records)[like - 1].end() && text->is_string())
                english[member] = text->get<std::string>();
    }
    std::vector<fs::path> languages;
    for (auto it = fs::directory_iterator(questions, error); !error && it != fs::directory_iterator(); it.increment(error))
        if (it->path().extension() == ".json")
            languages.push_back(it->path());
    // Fixes the order in which files are planned, and so the order of the problems and "wrote"
    // lines.
    std::sort(languages.begin(), languages.end());
    if (languages.empty())
        plan.problems.push_back(questions.string() + ": no question files");
    // A bad file is skipped, not returned on, so that one run names every language file that needs
    // mending.
    for (auto& file : languages) {
        auto document = ReadJson(file, plan);
        if (!document)
            continue;
        if (!document->contains("questions") || !(*document)["questions"].is_array()) {
            plan.problems.push_back(file.string() + ": no \"questions\" array");
            continue;
        }
        Json& records = (*document)["questions"];
        // The new record is appended, so its index equals the old count: after 40 records it lands
        // at index 40, which is level 41. Any other count would tie the texts to the wrong level.
        if (records.size() != static_cast<std::size_t>(levels)) {
            plan.problems.push_back(file.string() + ": " + std::to_string(records.size()) + " records for "
                + std::to_string(levels)
                + " levels; record N - 1 is level N, so new-level adds one only to a file with one a level");
            continue;
        }
        Json record;
        record["id"] = "level_" + std::to_string(level);
        // The English file gets the mark as well, even though its texts are taken over in English.
        for (const char* member : questionMembers)
            record[member] = std::string(LevelFiles::untranslatedMark) + english[member];
        // `records` refers into *document, so the document dumped next already contains the new
        // record.
        records.push_back(std::move(record));
        plan.files.push_back({file, Dumped(*document)});
    }

    // The docs: a row in the index after the level before, and a section in its chapter.
    fs::path docs = LevelFiles::Checkout(assets) / "docs";
    fs::path indexFile = docs / "levels.md";
    auto index = ReadText(indexFile, plan);
    if (!index)
        return plan;
    std::vector<std::string> rows = Lines(*index);
    // Level 1 has no row before it; its row then goes to the end of the index.
    auto previous = FindRow(rows, level - 1);
    if (!previous && level > 1)
        plan.problems.push_back(
            indexFile.string() + ": no row for level " + std::to_string(level - 1) + " to add the new one after");
    if (FindRow(rows, level))
        plan.problems.push_back(indexFile.string() + ": a row for level " + std::to_string(level) + " exists already");
    std::optional<IndexRow> likedRow = like > 0 ? FindRow(rows, like) : std::nullopt;
    if (like > 0 && !likedRow)
        plan.problems.push_back(indexFile.string() + ": no row for level " + std::to_string(like) + " (--like)");
    // The insertion below needs the rows looked up above, so it is reached only when they were
    // found.
    if (!plan.problems.empty())
        return plan;
    // If no chapter covers the level, it gets one of its own: level 41 starts 41-41.md.
    std::string chapterName
        = ChapterHolding(docs / "levels", level).value_or(std::to_string(level) + "-" + std::to_string(level) + ".md");
    std::string script = likedRow ? likedRow->script : "—";
    std::string family = likedRow ? likedRow->family : FirstFamily(rows);
    // A new level's trick is its own, whatever it was started from.
    const std::string unwrittenTrick = "to be written";
    // Drops the three characters of ".md", which both ways of choosing the name end in: 11-20.md
    // is shown as 11-20.
    std::string link = chapterName.substr(0, chapterName.size() - 3);
    rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(previous ? previous->line + 1 : rows.size()),
        "| " + std::to_string(level) + " | " + english["question"] + " | " + script + " | " + unwrittenTrick + " | " + family
            + " | [" + link + "](levels/" + chapterName + ") |");
    plan.files.push_back({indexFile, Joined(rows)});

    fs::path chapterFile = docs / "levels" / chapterName;
    std::string chapter;
    if (fs::exists(chapterFile, error)) {
        auto text = ReadText(chapterFile, plan);
        if (!text)
            return plan;
        chapter = *text;
        // Checked apart from the index row, because a section can be there while its row is not.
        if (chapter.find("\n## Level " + std::to_string(level) + ":") != std::string::npos) {
            plan.problems.push_back(chapterFile.string() + ": a section for level " + std::to_string(level) + " exists already");
            return plan;
        }
    } else {
        chapter = "# Level " + std::to_string(level) + "\n\nThe conventions ([conventions.md](conventions.md)) hold.\n";
    }
    // Only used to look up picture descriptions. If the chapter cannot be read, planning goes on,
    // but ReadText has recorded a problem and nothing will be written.
    std::string likedChapter;
    if (likedRow)
        if (auto text = ReadText(docs / likedRow->chapter, plan))
            likedChapter = *text;
    std::string from = like > 0 ? " from level " + std::to_string(like) : "";
    std::string section = "\n## Level " + std::to_string(level) + ": \"" + english["question"] + "\"\n\n"
        + "FIXME: started by `outwit new-level`" + from
        + "; its trick, trick family, objects, wiring, solution and wrong moves are still to be written here, as in "
          "the other sections.\n\nPictures (`assets/Pictures/Levels/"
        + LevelFiles::SceneName(level) + "/`):\n\n";
    // Only .svg files directly in the liked level's folder are taken. A folder that cannot be
    // listed gives an empty list, which ends in a note rather than a problem.
    fs::path pictures = LevelFiles::Pictures(assets, level);
    if (like > 0) {
        std::vector<fs::path> liked;
        for (auto it = fs::directory_iterator(LevelFiles::Pictures(assets, like), error);
             !error && it != fs::directory_iterator(); it.increment(error))
            if (it->is_regular_file() && it->path().extension() == ".svg")
                liked.push_back(it->path());
        std::sort(liked.begin(), liked.end());
        for (auto& picture : liked) {
            std::string name = picture.filename().string();
            // Carries over the liked level's own wording where its section lists the picture;
            // otherwise the text just refers back to that level.
            std::string description = PictureDescription(likedChapter, like, name);
            if (description.empty())
                description = "as in level " + std::to_string(like);
            plan.pictures.push_back({picture, pictures / name, "copied from level " + std::to_string(like) + ": " + description});
        }
        if (liked.empty())
            plan.notes.push_back("level " + std::to_string(like) + " has no pictures of its own to copy");
    } else {
        // The backdrop is planned twice on purpose: in `files` to be written, and in `pictures`
        // with no source so that the docs section lists it.
        plan.files.push_back({pictures / "background.svg", emptyBackground});
        plan.pictures.push_back({{}, pictures / "background.svg", "a plain sky over a meadow, to draw the puzzle over."});
    }
    for (auto& picture : plan.pictures)
        section += "- " + picture.to.filename().string() + ": " + picture.description + "\n";
    // The section starts with a newline, so a chapter that ends in one gets a blank line before
    // the new heading.
    if (!chapter.empty() && !chapter.ends_with("\n"))
        chapter += "\n";
    plan.files.push_back({chapterFile, chapter + section});
    return plan;
}

// Replaces the file's whole content and makes its folder if needed. A folder that cannot be made
// is not reported by itself: opening the file then fails, and that is reported.
bool Write(const FileToWrite& file, std::ostream& err)
{
    std::error_code error;
    fs::create_directories(file.path.parent_path(), error);
    // The text goes out whole or the command says it failed.
    std::FILE* out = std::fopen(file.path.c_str(), "wb");
    bool written = out && std::fwrite(file.text.data(), 1, file.text.size(), out) == file.text.size();
    // Buffered text may reach the disk only on closing, so a full disk can show up here after
    // fwrite has counted every byte.
    if (out && std::fclose(out) != 0)
        written = false;
    if (!written)
        err << "outwit: new-level: cannot write " << file.path.string() << "\n";
    return written;
}
}

// Carries out the plan: problems are all printed and end the command, otherwise the files are
// written, the pictures copied, and the notes and next steps listed. The first write or copy that
// fails ends it with the failure code.
int RunNewLevel(const NewLevelRequest& request, std::ostream& out, std::ostream& err)
{
    Plan plan = MakePlan(request);
    if (!plan.problems.empty()) {
        for (auto& problem : plan.problems)
            err << "outwit: new-level: " << problem << "\n";
        err << "outwit: new-level: nothing written\n";
        return ExitCode::failure;
    }
    fs::path checkout = LevelFiles::Checkout(request.assets);
    // Shows paths relative to the checkout, so that the printed commands can be used from there.
    auto shown = [&](const fs::path& path) { return path.lexically_relative(checkout).string(); };
    for (auto& file : plan.files) {
        if (!Write(file, err))
            return ExitCode::failure;
        out << "wrote " << shown(file.path) << "\n";
    }
    std::error_code error;
    for (auto& picture : plan.pictures) {
        // Already written with the files above.
        if (picture.from.empty())
            continue;
        fs::create_directories(picture.to.parent_path(), error);
        // Without options copy_file refuses to replace an existing file and reports an error,
        // which keeps the promise never to overwrite.
        if (!fs::copy_file(picture.from, picture.to, error)) {
            err << "outwit: new-level: cannot copy " << picture.from.string() << ": " << error.message() << "\n";
            return ExitCode::failure;
        }
        out << "copied " << shown(picture.to) << "\n";
    }
    for (auto& note : plan.notes)
        out << "note: " << note << "\n";
    // The scene name is what the printed --scene options take.
    std::string name = LevelFiles::SceneName(request.level);
    out << "Level " << request.level << " is started; outwit check refuses it until it is done:\n"
        << "  1. make the puzzle: outwit --edit --scene " << name << " (the pictures in "
        << shown(LevelFiles::Pictures(request.assets, request.level)) << ")\n"
        << "  2. record the solution: outwit --scene " << name << " --record "
        << shown(LevelFiles::Solution(request.assets, request.level)) << "\n"
        << "  3. record a wrong move: outwit --scene " << name << " --record "
        << shown(LevelFiles::WrongMove(request.assets, request.level)) << "\n"
        << "  4. write the texts of record " << request.level - 1 << " in every Localization/Questions file and remove \""
        << LevelFiles::untranslatedMark << "\"; the docs section's FIXME too\n"
        << "  5. outwit check\n";
    return ExitCode::success;
}

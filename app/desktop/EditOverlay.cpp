/*
 * Paints text bands over the phone's rectangle, in window pixels. Both entry points break their
 * text with Wrapped against the measured width, drop the rows that would cover too much of the
 * phone, fill a translucent rectangle sized to what is left, and copy one cached text texture per
 * row. The two bands share the margin and the row height but not the cap: two thirds of the phone
 * for errors, half for the inspector. Nothing is kept here between calls; the textures belong to
 * the TextCache.
 */
#include "app/desktop/EditOverlay.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/window/FontMetrics.h"
#include "app/window/TextCache.h"
#include "app/window/WindowCore.h"

namespace {
constexpr int errorTextSize = 13;
constexpr int headingSize = 16;
constexpr int margin = 10;

// Greedy lines of at most `width` pixels, broken after a space or a slash
// (a path or a pointer is long), or anywhere when a piece alone is too wide.
std::vector<std::string> Wrapped(const std::string& text, float width, FontMetrics& metrics)
{
    std::vector<std::string> lines;
    std::string line;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of(" /", start);
        // The separator stays with the piece before it, so the pieces joined give the text back:
        // "a/b c" splits into "a/", "b " and "c".
        end = end == std::string::npos ? text.size() : end + 1;
        std::string piece = text.substr(start, end - start);
        start = end;
        if (!line.empty() && metrics.Width(line + piece, errorTextSize, false) > width) {
            lines.push_back(line);
            line.clear();
        }
        line += piece;
        // One piece wider than the line: cut it by bytes, never inside a UTF-8 sequence.
        while (metrics.Width(line, errorTextSize, false) > width && line.size() > 1) {
            // Starting one byte short of the end leaves something for the next line, and cut stays
            // at 1 or more, so each round shortens the line and the loop ends.
            std::size_t cut = line.size() - 1;
            while (cut > 1 && metrics.Width(line.substr(0, cut), errorTextSize, false) > width)
                --cut;
            // Bytes of the form 10xxxxxx continue a character, so the cut moves back towards its
            // first byte. With the bytes 61 C3 A9 a cut at 2 would split the second character; it
            // moves to 1.
            while (cut > 1 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80)
                --cut;
            lines.push_back(line.substr(0, cut));
            line.erase(0, cut);
        }
    }
    // The last line is still pending when the text runs out. Empty text gives no lines at all.
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

// The inspector's lines on a band at the bottom of the phone, or at its top
// when the mouse is in the lower half; the first line is the heading.
void DrawBand(SDL_Renderer* target, TextCache& texts, FontMetrics& metrics, SDL_Rect phone, const std::vector<std::string>& given,
    bool atTheBottom)
{
    const float width = static_cast<float>(phone.w - 2 * margin);
    std::vector<std::string> lines;
    for (auto& text : given)
        for (auto& wrapped : Wrapped(text, width, metrics))
            lines.push_back(wrapped);
    const int lineHeight = errorTextSize + 5;
    // The cap counts rows of text only, and the margins come on top. A phone 720 pixels high
    // allows 360 / 18 = 20 rows, so 25 lines become the first 19 and the dots.
    const int most = (phone.h / 2) / lineHeight;
    if (static_cast<int>(lines.size()) > most) {
        lines.resize(static_cast<std::size_t>(most - 1));
        lines.push_back("...");
    }
    const int height = static_cast<int>(lines.size()) * lineHeight + 2 * margin;
    SDL_Rect band{phone.x, atTheBottom ? phone.y + phone.h - height : phone.y, phone.w, height};
    // The alpha of 215 shows the game through the band only because DrawInspection has already set
    // the blend mode; this function does not set it.
    SDL_SetRenderDrawColor(target, 10, 20, 40, 215);
    SDL_RenderFillRect(target, &band);
    int top = band.y + margin;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The prefix must match the banner warning written by InspectionLines, or the warning
        // loses its red. If it wraps, just its first row is red.
        SDL_Color color = i == 0            ? SDL_Color{140, 230, 255, 255}
            : lines[i].starts_with("UNDER") ? SDL_Color{255, 120, 110, 255}
                                            : SDL_Color{235, 235, 235, 255};
        // A row without a texture stays blank but still takes its height, so the rows below do not
        // move.
        if (auto* entry = texts.Get(lines[i], errorTextSize, color, i == 0)) {
            SDL_Rect where{band.x + margin, top, entry->width, entry->height};
            // The alpha belongs to the cached texture, not to this copy, so it is set before each
            // use rather than assumed.
            SDL_SetTextureAlphaMod(entry->texture, 255);
            SDL_RenderCopy(target, entry->texture, nullptr, &where);
        }
        top += lineHeight;
    }
}

// Cuts the assets folder off a path that begins with it; other paths come back whole. Only the
// folder is normalised, and the file is compared as it is spelled.
std::string ShortFile(const std::string& file, const std::filesystem::path& assets)
{
    std::string folder = assets.lexically_normal().string();
    // The slash keeps a sibling folder from matching: with assets "data", "data/a.json" becomes
    // "a.json" but "data2/a.json" stays as it is.
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return file.starts_with(folder) ? file.substr(folder.size()) : file;
}
}

void DrawReloadErrors(SDL_Renderer* target, TextCache& texts, FontMetrics& metrics, SDL_Rect phone, const DataErrors& errors,
    const std::filesystem::path& assets)
{
    if (errors.empty())
        return;
    const float width = static_cast<float>(phone.w - 2 * margin);
    std::vector<std::pair<std::string, bool>> lines;  // text, heading
    lines.push_back({std::to_string(errors.size()) + (errors.size() == 1 ? " error" : " errors")
            + ": the scene is not reloaded until they are fixed",
        true});
    for (const DataError& error : errors) {
        // The file name is shortened on a copy, so Describe() words the error as usual while the
        // caller's list keeps the full path.
        DataError shown = error;
        shown.file = ShortFile(error.file, assets);
        for (auto& line : Wrapped(shown.Describe(), width, metrics))
            lines.push_back({line, false});
    }
    const int lineHeight = errorTextSize + 5;
    const int most = (phone.h * 2 / 3) / lineHeight;
    if (static_cast<int>(lines.size()) > most) {
        lines.resize(static_cast<std::size_t>(most - 1));
        lines.push_back({"... (every error is on the terminal)", false});
    }
    // The heading row takes 24 pixels and the others 18. Three lines give a band of 54 + 16 + 20 =
    // 90; the rows end at 10 + 24 + 36 = 70, which leaves room for the margin and the 3-pixel
    // edge.
    SDL_Rect band{phone.x, phone.y, phone.w, static_cast<int>(lines.size()) * lineHeight + headingSize + 2 * margin};
    SDL_SetRenderDrawBlendMode(target, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(target, 40, 0, 0, 215);
    SDL_RenderFillRect(target, &band);
    SDL_SetRenderDrawColor(target, 255, 90, 80, 255);
    SDL_Rect edge{band.x, band.y + band.h - 3, band.w, 3};
    SDL_RenderFillRect(target, &edge);
    int top = band.y + margin;
    for (auto& [line, heading] : lines) {
        SDL_Color color = heading ? SDL_Color{255, 200, 190, 255} : SDL_Color{255, 255, 255, 255};
        if (auto* entry = texts.Get(line, heading ? headingSize : errorTextSize, color, heading)) {
            SDL_Rect where{band.x + margin, top, entry->width, entry->height};
            SDL_SetTextureAlphaMod(entry->texture, 255);
            SDL_RenderCopy(target, entry->texture, nullptr, &where);
        }
        top += heading ? headingSize + 8 : lineHeight;
    }
}

void DrawInspection(SDL_Renderer* target, TextCache& texts, FontMetrics& metrics, const WindowLayout& layout,
    const std::optional<Inspection>& inspected, bool mouseInUpperHalf)
{
    const SDL_Rect phone = ToSdlRect(layout.phone);
    SDL_SetRenderDrawBlendMode(target, SDL_BLENDMODE_BLEND);
    if (!inspected) {
        DrawBand(
            target, texts, metrics, phone, {"Inspector: nothing under the mouse catches a touch", "F2: close"}, mouseInUpperHalf);
        return;
    }
    const Inspection& inspection = *inspected;
    // SDL_RenderDrawLines joins the points in order but does not close the shape, so the fifth
    // point repeats the first.
    SDL_Point outline[5];
    for (std::size_t i = 0; i < 5; ++i) {
        Vector2 corner = LogicalToWindow(layout, inspection.corners[i % 4]);
        outline[i] = {static_cast<int>(std::lround(corner.x)), static_cast<int>(std::lround(corner.y))};
    }
    // The banner case is tested first because an object under the banner also takes touches and
    // would otherwise show green.
    SDL_Color line = inspection.underBanner ? SDL_Color{255, 40, 40, 255}
        : inspection.takesTouch             ? SDL_Color{40, 220, 120, 255}
                                            : SDL_Color{250, 200, 40, 255};
    SDL_SetRenderDrawColor(target, line.r, line.g, line.b, 255);
    // Two pixels wide, so it shows on any picture.
    for (int shift = 0; shift < 2; ++shift) {
        SDL_Point moved[5];
        for (std::size_t i = 0; i < 5; ++i)
            moved[i] = {outline[i].x + shift, outline[i].y + shift};
        SDL_RenderDrawLines(target, moved, 5);
    }

    std::vector<std::string> lines = InspectionLines(inspection);
    // Added last, so this hint is among the first lines to go when DrawBand cuts a long list.
    lines.push_back("click: copy the path   F2: close");
    DrawBand(target, texts, metrics, phone, lines, mouseInUpperHalf);
}

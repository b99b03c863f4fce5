// The layout of a label's text; see TextFit.h for the rule.
#include "app/TextFit.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {
// A piece of text that is never broken while any size still holds it whole:
// a word, a hyphenated one ("кто-то", "check-up") included.
struct Piece {
    std::string text;
    // Whether a space parts this piece from the one before it when both share a line. In
    // "well-known" the piece "known" has none, so the halves join again without a gap.
    bool spaceBefore = false;
};

std::vector<std::vector<Piece>> Paragraphs(std::string_view text)
{
    std::vector<std::vector<Piece>> paragraphs(1);
    Piece word;
    bool pendingSpace = false;
    auto endWord = [&] {
        if (!word.text.empty())
            paragraphs.back().push_back(std::move(word));
        word = {};
    };
    for (char c : text) {
        if (c == '\n') {
            endWord();
            paragraphs.emplace_back();
            pendingSpace = false;
        } else if (c == ' ') {
            endWord();
            pendingSpace = true;
        } else {
            if (word.text.empty()) {
                word.spaceBefore = pendingSpace && !paragraphs.back().empty();
                pendingSpace = false;
            }
            word.text += c;
        }
    }
    endWord();
    return paragraphs;
}

// The byte length of the UTF-8 character that starts at `at`.
std::size_t CharacterLength(std::string_view text, std::size_t at)
{
    // Counts the lead byte, then the continuation bytes (10xxxxxx) after it, so "é" gives 2.
    // Starting at 1 means a stray continuation byte still moves the caller forward.
    std::size_t length = 1;
    while (at + length < text.size() && (static_cast<unsigned char>(text[at + length]) & 0xC0) == 0x80)
        ++length;
    return length;
}

class Layouter {
public:
    Layouter(const TextFitRequest& request, TextMeasure& measure)
        : request_(request)
        , measure_(measure)
        , paragraphs_(Paragraphs(request.text))
    {
    }

    // The lines at one size; nothing when a word would have to be broken and that is not allowed.
    std::optional<std::vector<std::string>> LinesAt(int size, bool breakWords, bool* broke)
    {
        std::vector<std::string> lines;
        for (auto& paragraph : paragraphs_) {
            std::string line;
            for (auto& piece : paragraph) {
                std::string candidate = line.empty() ? piece.text : line + (piece.spaceBefore ? " " : "") + piece.text;
                if (Holds(candidate, size)) {
                    line = std::move(candidate);
                    continue;
                }
                if (!line.empty())
                    lines.push_back(std::move(line));
                line.clear();
                if (Holds(piece.text, size)) {
                    line = piece.text;
                    continue;
                }
                if (!breakWords)
                    return std::nullopt;
                *broke = true;
                std::string_view rest = piece.text;
                while (!rest.empty() && !Holds(rest, size)) {
                    // After a hyphen where one leaves a line that holds, else
                    // wherever the line is full.
                    std::size_t taken = AfterLastHyphenThatHolds(rest, size);
                    if (taken == 0) {
                        taken = CharacterLength(rest, 0);
                        while (taken < rest.size()) {
                            std::size_t next = taken + CharacterLength(rest, taken);
                            if (!Holds(rest.substr(0, next), size))
                                break;
                            taken = next;
                        }
                    }
                    lines.emplace_back(rest.substr(0, taken));
                    rest.remove_prefix(taken);
                }
                line = std::string(rest);
            }
            lines.push_back(std::move(line));
        }
        return lines;
    }

    float Height(std::size_t lines, int size)
    {
        if (lines == 0)
            return 0;
        // The last line counts with its full height and the others with the line skip: 3 lines
        // with a skip of 20 and a height of 24 take 64.
        return static_cast<float>(lines - 1) * measure_.LineSkip(size, request_.bold) + measure_.LineHeight(size, request_.bold);
    }

    bool HeightHolds(std::size_t lines, int size)
    {
        // A box without a height sets no limit, as one without a width never wraps.
        return request_.box.y <= 0 || Height(lines, size) <= request_.box.y + tolerance;
    }

    float Widest(const std::vector<std::string>& lines, int size)
    {
        float widest = 0;
        for (auto& line : lines)
            widest = std::max(widest, measure_.Width(line, size, request_.bold));
        return widest;
    }

private:
    // Slack for float rounding, so that text exactly as large as its box still counts as fitting.
    static constexpr float tolerance = 0.01f;

    // The length of the longest start of a word that ends with a hyphen
    // inside it and holds on a line; 0 when there is none.
    std::size_t AfterLastHyphenThatHolds(std::string_view word, int size)
    {
        std::size_t best = 0;
        for (std::size_t at = 1; at + 1 < word.size(); ++at)
            if (word[at] == '-' && Holds(word.substr(0, at + 1), size))
                best = at + 1;
        return best;
    }

    // A box without a width never wraps.
    bool Holds(std::string_view text, int size)
    {
        return request_.box.x <= 0 || measure_.Width(text, size, request_.bold) <= request_.box.x + tolerance;
    }

    const TextFitRequest& request_;
    TextMeasure& measure_;
    std::vector<std::vector<Piece>> paragraphs_;
};
}

std::string TextLayout::Joined() const
{
    std::string joined;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            joined += '\n';
        joined += lines[i];
    }
    return joined;
}

// Rounds to whole pixels, never below 1: 17.5 gives 18 and 0.2 gives 1.
int LargestSize(const TextFitRequest& request) { return std::max(1, static_cast<int>(std::lround(request.fontSize))); }

// A minimum of 0 or less means the text does not shrink. A minimum above the font size is cut to
// it: 20 with a font size of 16 gives 16, so the loop in FitText tries at least one size.
int SmallestSize(const TextFitRequest& request)
{
    int largest = LargestSize(request);
    if (request.minFontSize <= 0)
        return largest;
    return std::clamp(static_cast<int>(std::lround(request.minFontSize)), 1, largest);
}

TextLayout FitText(const TextFitRequest& request, TextMeasure& measure)
{
    TextLayout layout;
    layout.pixelSize = LargestSize(request);
    // Empty text returns with no lines, before anything is measured.
    if (request.text.empty())
        return layout;
    Layouter layouter(request, measure);
    // From the largest size down, the first at which everything fits whole.
    for (int size = LargestSize(request); size >= SmallestSize(request); --size) {
        bool broke = false;
        auto lines = layouter.LinesAt(size, false, &broke);
        if (lines && layouter.HeightHolds(lines->size(), size)) {
            layout.pixelSize = size;
            layout.lines = std::move(*lines);
            layout.width = layouter.Widest(layout.lines, size);
            layout.height = layouter.Height(layout.lines.size(), size);
            return layout;
        }
    }
    int size = SmallestSize(request);
    bool broke = false;
    layout.pixelSize = size;
    // With breaking allowed LinesAt has no path that returns nothing, so the result can be used
    // unchecked.
    layout.lines = std::move(*layouter.LinesAt(size, true, &broke));
    layout.brokeWord = broke;
    // Set even if no word was broken: the lines may hold the width and still be too tall together.
    // brokeWord tells the two cases apart.
    layout.fits = false;
    layout.width = layouter.Widest(layout.lines, size);
    layout.height = layouter.Height(layout.lines.size(), size);
    return layout;
}

#pragma once

#include <memory>

#include "engine/base/Color.h"
#include "engine/base/Math.h"

namespace engine {

class DrawList;

/// The game's typeface. Every measure is in ems (multiply by the font size) and the same at any resolution, so text
/// is laid out without a window.
class Font {
public:
    static Font& Default();
    ~Font();

    /// Above and below the baseline; both are positive.
    float Ascent() const;
    float Descent() const;
    /// From one baseline to the next.
    float LineHeight() const;
    /// The height of a capital letter, for centring by eye.
    float CapHeight() const;

    bool Has(char32_t letter) const;
    float Advance(char32_t letter) const;
    /// Added to the advance of `left` when `right` follows it.
    float Kerning(char32_t left, char32_t right) const;

    /// Draws one letter, `size` local units to the em, with its origin on the baseline at `pen`, as sharp as the
    /// list's transform needs. `outline` (local units) fattens it on every side: draw all the letters of a text fat in
    /// the outline's colour, then again plain. A small outline in the text's own colour makes it bold.
    void Draw(DrawList& list, char32_t letter, Vec2 pen, float size, const Color& color, float outline = 0);

    /// Forgets the drawn letters if they take too much memory. Call it between frames only.
    static void TrimCache();

private:
    Font();

    struct Face;
    std::unique_ptr<Face> face;
};

}  // namespace engine

// Copies the controls of a template into a cell or a list item.
//
// Visibility, z-order, the enabled flag and an image's flips and frames are never copied, nor are edit boxes and
// bitmap-font labels.
#pragma once

class D_Canvas;

enum class CopyFor {
    // Labels keep their text, colour, size and alignment, but no border or wrapping. Lists and cells are left out.
    Clone,
    // Textures are off. Labels keep their whole look but no text. Touch-down and click callbacks come along.
    ListItem,
};

// Names that `target` already holds are skipped.
void CopyControls(const D_Canvas& source, D_Canvas& target, CopyFor purpose);

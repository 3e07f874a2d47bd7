/*
 * Converts between one value per control and the stored text, using the depth of each finding to
 * tell what lies under it.
 */
#include "forms/pathology/list_layout.h"

#include "platform/text/strings.h"

namespace quenmore {

// In papsmear::adequacy, endOf(2) is 10: positions 3 to 9 are deeper than position 2, and position
// 10 is not.
int ListLayout::endOf(int position) const
{
    int end = position + 1;
    while (end < size() && findings[end].depth > findings[position].depth)
        ++end;
    return end;
}

QString ListLayout::encode(QStringList values) const
{
    // Running from the top down lets a cleared reason clear the reasons under it in turn. values
    // needs one entry per position.
    for (int above = 0; above < size(); ++above) {
        for (int below = above + 1; below < endOf(above); ++below) {
            if (findings[below].kind == Finding::Reason && values[above] != "1")
                values[below] = "0";
        }
    }
    return values.join('|') + (endsWithSeparator ? "|" : "");
}

ListLayout::Decoded ListLayout::decode(const QString& stored) const
{
    const QStringList elements = listElements(stored);
    Decoded decoded{.isComplete = elements.size() >= size()};
    for (int position = 0; position < size(); ++position) {
        // Past the end value() gives an empty text, which is readable for a Text but not for a
        // box.
        const QString element = elements.value(position);
        const bool isReadable = findings[position].kind == Finding::Text || isOneOf(element, {"0", "1"});
        decoded.values << (isReadable ? element : "0");
        decoded.isComplete &= isReadable;
    }
    return decoded;
}

} // namespace quenmore

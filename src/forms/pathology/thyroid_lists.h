/*
 * Holds the findings of a thyroid result as six constant tables, one for each diagnostic group. A
 * row gives a depth, a kind of input, an element name and a caption. Depth 0 opens a group, depth
 * 1 is a finding beneath it, and depth 2 is the text that goes with the box above. The tables are
 * data alone and, being inline, stay one object each however many sources include them.
 */
#pragma once

#include "forms/pathology/list_layout.h"

// A stored format: every saved thyroid result carries these positions, and LabPrint_Thyroid.RPT prints by
// them. No row may be moved, added or removed.

namespace quenmore::thyroid {

using enum Finding::Kind;

// The number in an element name is the row's place counted from 0, so "chkUnsatisfactory(9)" is
// the tenth row.
inline constexpr Finding unsatisfactory[] = {
    {0, Box, "chkUnsatisfactory(0)", "Non-Diagnostic or Unsatisfactory"},
    {1, Box, "chkUnsatisfactory(1)", "Air drying"},
    {1, Box, "chkUnsatisfactory(2)", "Cyst fluid only"},
    {1, Box, "chkUnsatisfactory(3)", "Fewer than six groups of follicular cell groups"},
    {1, Box, "chkUnsatisfactory(4)", "Virtually acellular specimen"},
    {1, Box, "chkUnsatisfactory(5)", "Obscuring blood"},
    {1, Box, "chkUnsatisfactory(6)", "Obscuring inflamation"},
    {1, Box, "chkUnsatisfactory(7)", "Presence of foreign material"},
    {1, Box, "chkUnsatisfactory(8)", "Thick areas"},
    {1, Box, "chkUnsatisfactory(9)", "Clotting artifact"},
};

inline constexpr Finding benign[] = {
    {0, Box, "chkBenign(0)", "Benign"},
    {1, Box, "chkBenign(1)", "Consistent with a benign follicuar nodule"},
    {1, Box, "chkBenign(2)", "Consistent with lymphocytic"},
    {1, Box, "chkBenign(3)", "Consistent with Reidel's thyroiditis"},
    {1, Box, "chkBenign(4)", "Consistent with acute thyroiditis"},
    {1, Box, "chkBenign(5)", "Consistent with glaucomatous (subacute) thyroiditis"},
};

// A group of a single row, so its element name carries no number.
inline constexpr Finding atypia[] = {
    {0, Box, "chkAtypia",
     "Atypia of Undetermined Significance of Follicular Lesion of Undetermined Significance"},
};

inline constexpr Finding follicular[] = {
    {0, Box, "chkFollicular(0)", "Follicular Neoplaxm/Suspicious"},
    {1, Box, "chkFollicular(1)", "Hurthle cell (Oncocytic) Type"},
};

// The boxes fill places 0 to 5 and the text follows at 6. The text is a row of its own and so
// takes up a position just as a box does.
inline constexpr Finding suspicious[] = {
    {0, Box, "chkSuspicious(0)", "Suspicious for Malignancy"},
    {1, Box, "chkSuspicious(1)", "Suspicious for Papillary Carcinoma"},
    {1, Box, "chkSuspicious(2)", "Suspicious for Medullary Carcinoma"},
    {1, Box, "chkSuspicious(3)", "Suspicious for Metastatic Carcinoma"},
    {1, Box, "chkSuspicious(4)", "Suspicious for Lymphoma"},
    {1, Box, "chkSuspicious(5)", "Others"},
    {2, Text, "txtSuspicious", "Others"},
};

// Ten boxes at places 0 to 9, then the text at 10. The last two captions are alike, so only the
// kind and the element name tell the box from its text.
inline constexpr Finding malignant[] = {
    {0, Box, "chkMalignant(0)", "Malignant"},
    {1, Box, "chkMalignant(1)", "Papillary Thyroid Carcinoma"},
    {1, Box, "chkMalignant(2)", "Poorly-Differentiated Carcinoma"},
    {1, Box, "chkMalignant(3)", "Medullary Thyroid Carcinoma"},
    {1, Box, "chkMalignant(4)", "Undifferentiated Carcinoma"},
    {1, Box, "chkMalignant(5)", "Squamous Cell Carcinoma"},
    {1, Box, "chkMalignant(6)", "Carcinoma with Mixed Features"},
    {1, Box, "chkMalignant(7)", "Metastatic Carcinoma"},
    {1, Box, "chkMalignant(8)", "Non-Hodgkin's Lymphoma"},
    {1, Box, "chkMalignant(9)", "Others"},
    {2, Text, "txtMalignant", "Others"},
};

} // namespace quenmore::thyroid

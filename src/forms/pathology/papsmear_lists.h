/*
 * Fixes the position, kind and nesting of each Pap smear finding as constant tables. ListLayout
 * walks a table from top to bottom, so a row's index is its place in the stored text and its depth
 * decides which rows lie under it. Control names matter as well: frmPapsmear finds the adequacy
 * controls by the part before the bracket. The kind decides whether a tick survives when the row
 * above it is not chosen.
 */
#pragma once

#include "forms/pathology/list_layout.h"

// A stored format: every saved Pap smear carries these positions, and LabPrint_Papsmear.RPT prints by them.
// No row may be moved, added or removed.

namespace quenmore::papsmear {

using enum Finding::Kind;

// Four independent boxes: cervical and endometrial together are stored as "1|0|0|1".
inline constexpr Finding specimen[] = {
    {0, Box, "chkSpecimen(0)", "Cervical"},
    {0, Box, "chkSpecimen(1)", "Vaginal"},
    {0, Box, "chkSpecimen(2)", "Endocervical"},
    {0, Box, "chkSpecimen(3)", "Endometrial"},
};

// 18 positions, of which the four options take 0, 1, 2 and 10. frmPapsmear asks for a closing
// separator here, so a stored text holds 18 separators and not 17. Each text sits at depth 2 under
// its "Others" box, and encode keeps it even when that box is not ticked.
inline constexpr Finding adequacy[] = {
    {0, Option, "optCondition(0)", "Satisfactory for evaluation"},
    {0, Option, "optCondition(1)", "Unsatisfactory for evaluation"},
    {0, Option, "optCondition(2)", "Specimen rejected/not processed because of : "},
    {1, Reason, "chkRejected(0)", "Unlabeled specimen"},
    {1, Reason, "chkRejected(1)", "No endocervical cells seen"},
    {1, Reason, "chkRejected(2)", "Poor fixation"},
    {1, Reason, "chkRejected(3)", "Scanty cellularity"},
    {1, Reason, "chkRejected(4)", "Cytolysis"},
    {1, Reason, "chkRejected(5)", "Others: "},
    {2, Text, "txtSAOthers", "Others: "},
    {0, Option, "optCondition(3)",
     "Specimen processed and examined but unsatisfactory evaluation because of :"},
    {1, Reason, "chkUnsatisfactory(0)", "Obscuring Inflammation"},
    {1, Reason, "chkUnsatisfactory(1)", "Obscuring blood"},
    {1, Reason, "chkUnsatisfactory(2)", "Presense of foreign material"},
    {1, Reason, "chkUnsatisfactory(3)", "Thick areas"},
    {1, Reason, "chkUnsatisfactory(4)", "Air drying artifacts"},
    {1, Reason, "chkUnsatisfactory(5)", "Others: "},
    {2, Text, "txtSAUnsatisfactory", "Others: "},
};

// The rows under optGeneral(0) are reasons and are stored as "0" unless that option is chosen.
// Those under the other two options are plain boxes and options, which are stored as they are set.
// The nesting goes three deep: the grades at positions 9 to 11 belong to "Inflammation" at 8.
inline constexpr Finding generalCategory[] = {
    {0, Option, "optGeneral(0)", "Negative for intraepithelial lession organisms:"},
    {1, Reason, "chkGCNegative(0)", "Trichomonas vaginalis "},
    {1, Reason, "chkGCNegative(1)", "Fungal infection consistent with Candida sp."},
    {1, Reason, "chkGCNegative(2)", "Shift in vaginal flora, bacterial vaginosis"},
    {1, Reason, "chkGCNegative(3)", "Consistent with Actinomyces spp. "},
    {1, Reason, "chkGCNegative(4)", "Consistent with Herpes simplex virus"},
    {0, Option, "optGeneral(1)", "Other non neoplastic findings"},
    {1, Box, "chkGCNonNeo(0)", "Reactive cellular changes associated with "},
    {2, Box, "chkReactive(0)", "Inflammation"},
    {3, Option, "optConsistent(0)", "Mild"},
    {3, Option, "optConsistent(1)", "Moderate"},
    {3, Option, "optConsistent(2)", "Marked"},
    {2, Box, "chkReactive(1)", "Radiation"},
    {2, Box, "chkReactive(2)", "IUD"},
    {1, Box, "chkGCNonNeo(1)", "Glandular cells status post hysterectomy"},
    {1, Box, "chkGCNonNeo(2)", "Atrophy"},
    {0, Option, "optGeneral(2)", "Other"},
    {1, Box, "chkGC(0)", "Endometrial cells (in women > 40 years of age"},
};

// optSA, optLowGrade and optHighgrade are separate arrays, so a choice in one leaves the others
// alone. An option is not reset by encode when the box above it is unticked.
inline constexpr Finding squamous[] = {
    {0, Box, "chkSquamous(0)", "Atypical squamous cells"},
    {1, Option, "optSA(0)", "of undetermined significance (ASC-US)"},
    {1, Option, "optSA(1)", "Cannot exclude HSIL (ASC-H)"},
    {0, Box, "chkSquamous(1)", "Low grade squamous intraepithelial Lesion"},
    {1, Option, "optLowGrade(0)", "Mild dysplasia"},
    {1, Option, "optLowGrade(1)", "Cellular changes associated with HPV"},
    {0, Box, "chkSquamous(2)", "High Grade Squamous intraepithelial Lesion"},
    {1, Option, "optHighgrade(0)", "Moderate dysplasia"},
    {1, Option, "optHighgrade(1)", "Severe Dysplasia"},
    {1, Option, "optHighgrade(2)", "Suspicious/ Highly suspicious of Malignancy"},
    {0, Box, "chkSquamous(3)", "Squamous cell carcinoma"},
};

// The last position is a text. With nothing chosen or typed, the list is stored as eleven zeros,
// each followed by a separator, and that last separator marks the empty text.
inline constexpr Finding glandular[] = {
    {0, Box, "chkGlandular(0)", "Atypical"},
    {1, Option, "optAtypical(0)", "Endocervical cells"},
    {1, Option, "optAtypical(1)", "Endometrial cells"},
    {1, Option, "optAtypical(2)", "Glandular cells"},
    {0, Box, "chkGlandular(1)", "Endocervical adenocarcinoma insitu"},
    {0, Box, "chkGlandular(2)", "Adenocarcinoma"},
    {1, Option, "optAdenocarcinoma(0)", "Endocervical "},
    {1, Option, "optAdenocarcinoma(1)", "Endometrial"},
    {1, Option, "optAdenocarcinoma(2)", "Extrauterine"},
    {1, Option, "optAdenocarcinoma(3)", "Not otherwise specified"},
    {0, Box, "chkGlandular(3)", "Other malignant neoplasms"},
    {1, Text, "txtGlandularOthers", "Other malignant neoplasms"},
};

// The index is at depth 0 and so depends on no option. With the first option chosen and "0/80/20"
// typed, the list reads "1|0|0|0/80/20".
inline constexpr Finding vaginal[] = {
    {0, Option, "optHormonal(0)", "Compatible with age and history"},
    {0, Option, "optHormonal(1)", "Incompatible with age and history"},
    {0, Option, "optHormonal(2)", "No reading possible"},
    {0, Text, "txtMaturationIndex", "MATURATION INDEX"},
};

} // namespace quenmore::papsmear

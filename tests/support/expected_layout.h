// The window as it must be, written down independently of the program's
// own tables: every control's place in 96-DPI pixels, caption and font, the
// focus order, and the stacking order of labels and pictures. A slip in a
// section table, in the window's own table or in the order tables shows as
// a difference from these.
#pragma once

#include <QFontDatabase>
#include <QRect>
#include <QString>
#include <QStringList>

#include <span>

namespace expected {

// A control's expected font, apart from the family, which fontFamily() gives for every control
// alike; a size comes from the point size × 4 ÷ 3, e.g. 12 pt → 16 px.
struct Font {
    int pixels = 0;  // 0: a picture, which has no font
    // True in the table only for the section headings Label12, Label15 and Label18 to Label23, and
    // for the title Label1.
    bool bold = false;
};

// One row of the window as it must be; control() finds a row by its exact name.
struct Control {
    // Prefix and number run together, as "Text3" or "Command12", spelled the same way names()
    // builds them, since focus and stacking orders are matched against these names.
    const char* name;
    // Left, top, width and height in the window's coordinates; e.g. a left edge of 32 px stands
    // for 32 × 15 = 480 twips.
    QRect rect;           // pixels: twips ÷ 15
    // Compared character for character: full-width "ｐＦ" and ASCII "pF" both occur, and the leading
    // ideographic spaces (U+3000) of Label5 and Label9 are part of the caption.
    const char* caption;  // UTF-8; empty for text boxes and pictures
    // {} for a picture, {n} for normal weight at n pixels, {n, true} for bold.
    Font font;
};

// The window font is this program's choice: 12 px, normal weight. Every other
// size is the control's own point size × 4 ÷ 3.
inline const Control controls[] = {
    // Second-order section
    {"Label12", {32, 240, 41, 25}, "２次", {19, true}},
    {"Image22", {88, 184, 88, 35}, "", {}},
    {"Image23", {152, 208, 40, 89}, "", {}},
    {"Text3", {104, 168, 49, 19}, "", {15}},
    {"Label13", {152, 176, 17, 17}, "ｐＦ", {12}},
    {"Text4", {120, 272, 49, 18}, "", {16}},
    {"Label14", {176, 280, 25, 17}, "μＨ", {12}},
    {"Command1", {48, 312, 41, 17}, "定Ｋ", {12}},
    {"Command3", {88, 312, 81, 17}, "バターワース", {12}},
    {"Command4", {168, 312, 57, 17}, "ベッセル", {12}},
    // Third-order section
    {"Label15", {256, 288, 41, 25}, "３次", {19, true}},
    {"Label16", {512, 328, 25, 17}, "μＨ", {13}},
    {"Label17", {504, 216, 25, 17}, "ｐＦ", {15}},
    {"Image24", {264, 192, 88, 35}, "", {}},
    {"Image25", {328, 192, 88, 35}, "", {}},
    {"Image26", {320, 216, 40, 89}, "", {}},
    {"Image27", {424, 232, 88, 35}, "", {}},
    {"Image28", {408, 256, 40, 89}, "", {}},
    {"Image29", {488, 256, 40, 89}, "", {}},
    {"Text5", {272, 176, 49, 18}, "", {16}},
    {"Text6", {352, 176, 49, 18}, "", {16}},
    {"Text7", {448, 216, 49, 18}, "", {16}},
    {"Text8", {280, 248, 49, 18}, "", {16}},
    {"Text9", {368, 320, 49, 18}, "", {16}},
    {"Text10", {456, 320, 49, 18}, "", {16}},
    {"Command5", {264, 352, 41, 17}, "定Ｋ", {12}},
    {"Command6", {312, 352, 81, 17}, "バターワース", {12}},
    {"Command7", {400, 352, 65, 17}, "ベッセル", {12}},
    {"Command8", {472, 352, 65, 17}, "ガウシャン", {12}},
    // Fourth-order section
    {"Label18", {552, 184, 41, 25}, "４次", {19, true}},
    {"Label24", {720, 128, 17, 17}, "ｐＦ", {12}},
    {"Label25", {728, 232, 25, 17}, "μＨ", {12}},
    {"Image30", {576, 136, 88, 35}, "", {}},
    {"Image31", {640, 136, 88, 35}, "", {}},
    {"Image32", {632, 160, 40, 89}, "", {}},
    {"Image33", {704, 160, 40, 89}, "", {}},
    {"Text11", {592, 120, 49, 18}, "", {15}},
    {"Text12", {664, 120, 49, 18}, "", {15}},
    {"Text13", {600, 224, 49, 18}, "", {15}},
    {"Text14", {672, 224, 49, 18}, "", {15}},
    {"Command9", {544, 256, 73, 17}, "バターワース", {11}},
    {"Command10", {616, 256, 57, 17}, "ベッセル", {12}},
    {"Command11", {672, 256, 65, 17}, "ガウシャン", {12}},
    {"Command12", {736, 256, 33, 17}, "定Ｋ", {12}},
    // Fifth-order section
    {"Label19", {824, 224, 41, 25}, "５次", {19, true}},
    {"Label26", {1152, 176, 17, 17}, "pF", {16}},
    {"Label27", {1160, 280, 33, 17}, "μＨ", {16}},
    {"Image34", {824, 88, 88, 35}, "", {}},
    {"Image35", {896, 88, 88, 35}, "", {}},
    {"Image36", {960, 88, 88, 35}, "", {}},
    {"Image37", {888, 112, 40, 89}, "", {}},
    {"Image38", {952, 112, 40, 89}, "", {}},
    {"Image39", {1008, 184, 88, 35}, "", {}},
    {"Image40", {1064, 184, 88, 35}, "", {}},
    {"Image41", {992, 208, 40, 89}, "", {}},
    {"Image42", {1056, 208, 40, 89}, "", {}},
    {"Image43", {1128, 208, 40, 89}, "", {}},
    {"Text15", {840, 72, 41, 18}, "", {15}},
    {"Text16", {912, 72, 41, 18}, "", {15}},
    {"Text17", {984, 72, 41, 18}, "", {15}},
    {"Text18", {1024, 168, 49, 18}, "", {15}},
    {"Text19", {1088, 168, 49, 18}, "", {15}},
    {"Text20", {856, 176, 49, 18}, "", {15}},
    {"Text21", {928, 176, 41, 18}, "", {15}},
    {"Text22", {960, 272, 49, 18}, "", {15}},
    {"Text23", {1032, 272, 41, 18}, "", {15}},
    {"Text24", {1104, 272, 41, 18}, "", {15}},
    {"Command13", {872, 304, 41, 17}, "定Ｋ", {12}},
    {"Command14", {928, 304, 81, 17}, "バターワース", {12}},
    {"Command15", {1024, 304, 57, 17}, "ベッセル", {12}},
    {"Command16", {1096, 304, 73, 17}, "ガウシャン", {12}},
    // Sixth-order section
    {"Label20", {560, 432, 41, 25}, "６次", {19, true}},
    {"Label28", {800, 368, 17, 17}, "pF", {15}},
    {"Label29", {800, 464, 33, 17}, "μＨ", {16}},
    {"Image49", {584, 376, 88, 35}, "", {}},
    {"Image48", {648, 376, 88, 35}, "", {}},
    {"Image47", {712, 376, 88, 35}, "", {}},
    {"Image50", {640, 400, 40, 89}, "", {}},
    {"Image51", {704, 400, 40, 89}, "", {}},
    {"Image52", {776, 400, 40, 89}, "", {}},
    {"Text25", {600, 360, 49, 18}, "", {15}},
    {"Text26", {672, 360, 49, 18}, "", {15}},
    {"Text27", {744, 360, 49, 18}, "", {15}},
    {"Text28", {608, 464, 49, 18}, "", {15}},
    {"Text29", {680, 464, 41, 18}, "", {15}},
    {"Text30", {752, 464, 41, 18}, "", {15}},
    {"Command17", {560, 504, 41, 17}, "定Ｋ", {12}},
    {"Command18", {608, 504, 81, 17}, "バターワース", {12}},
    {"Command19", {696, 504, 57, 17}, "ベッセル", {12}},
    {"Command20", {760, 504, 65, 17}, "ガウシャン", {12}},
    // Seventh-order section
    {"Label21", {896, 504, 41, 25}, "７次", {19, true}},
    {"Label30", {1168, 384, 17, 17}, "pF", {16}},
    {"Label31", {1152, 480, 33, 17}, "μＨ", {16}},
    {"Image19", {880, 384, 88, 35}, "", {}},
    {"Image21", {952, 384, 88, 35}, "", {}},
    {"Image20", {1016, 384, 88, 35}, "", {}},
    {"Image46", {1080, 384, 88, 35}, "", {}},
    {"Image54", {944, 408, 40, 89}, "", {}},
    {"Image55", {1008, 408, 40, 89}, "", {}},
    {"Image56", {1072, 408, 40, 89}, "", {}},
    {"Image58", {928, 544, 88, 35}, "", {}},
    {"Image59", {1000, 544, 88, 35}, "", {}},
    {"Image60", {1064, 544, 88, 35}, "", {}},
    {"Image57", {912, 568, 40, 89}, "", {}},
    {"Image16", {984, 568, 40, 89}, "", {}},
    {"Image17", {1056, 568, 40, 89}, "", {}},
    {"Image18", {1128, 568, 40, 89}, "", {}},
    {"Text31", {896, 368, 49, 18}, "", {15}},
    {"Text32", {976, 368, 49, 18}, "", {15}},
    {"Text33", {1048, 368, 49, 18}, "", {15}},
    {"Text34", {1112, 368, 49, 18}, "", {15}},
    {"Text35", {944, 528, 49, 18}, "", {15}},
    {"Text36", {1016, 528, 49, 18}, "", {15}},
    {"Text37", {1088, 528, 49, 18}, "", {15}},
    {"Text38", {912, 472, 49, 18}, "", {15}},
    {"Text39", {1008, 472, 41, 18}, "", {15}},
    {"Text40", {1096, 472, 49, 18}, "", {15}},
    {"Text41", {912, 640, 41, 18}, "", {15}},
    {"Text42", {976, 640, 41, 18}, "", {15}},
    {"Text43", {1048, 640, 41, 18}, "", {15}},
    {"Text44", {1120, 640, 41, 18}, "", {15}},
    {"Command21", {904, 672, 33, 17}, "定Ｋ", {12}},
    {"Command22", {952, 672, 81, 17}, "バターワース", {12}},
    {"Command23", {1040, 672, 65, 17}, "ガウシャン", {12}},
    {"Command24", {1112, 672, 57, 17}, "ベッセル", {12}},
    // Eighth-order section
    {"Label22", {520, 640, 41, 25}, "８次", {19, true}},
    {"Label32", {824, 568, 25, 25}, "ｐＦ", {16}},
    {"Label33", {832, 680, 33, 17}, "μＨ", {16}},
    {"Image12", {552, 584, 88, 35}, "", {}},
    {"Image13", {616, 584, 88, 35}, "", {}},
    {"Image6", {680, 584, 88, 35}, "", {}},
    {"Image44", {744, 584, 88, 35}, "", {}},
    {"Image14", {608, 608, 40, 89}, "", {}},
    {"Image15", {672, 608, 40, 89}, "", {}},
    {"Image45", {736, 608, 40, 89}, "", {}},
    {"Image53", {808, 608, 40, 89}, "", {}},
    {"Text45", {568, 560, 49, 18}, "", {15}},
    {"Text46", {632, 560, 49, 18}, "", {15}},
    {"Text47", {696, 560, 49, 18}, "", {15}},
    {"Text48", {768, 560, 49, 18}, "", {15}},
    {"Text49", {576, 672, 49, 18}, "", {15}},
    {"Text50", {648, 672, 41, 18}, "", {15}},
    {"Text51", {712, 672, 41, 18}, "", {15}},
    {"Text52", {784, 672, 41, 18}, "", {15}},
    {"Command25", {544, 704, 41, 17}, "定Ｋ", {12}},
    {"Command26", {600, 704, 81, 17}, "バターワース", {12}},
    {"Command27", {688, 704, 57, 17}, "ベッセル", {12}},
    {"Command28", {760, 704, 73, 17}, "ガウシャン", {12}},
    // Ninth-order section
    {"Label23", {48, 496, 41, 25}, "９次", {19, true}},
    {"Label34", {448, 416, 17, 17}, "pF", {16}},
    {"Label35", {408, 672, 33, 17}, "μＨ", {16}},
    {"Image11", {112, 424, 88, 35}, "", {}},
    {"Image3", {176, 424, 88, 35}, "", {}},
    {"Image4", {240, 424, 88, 35}, "", {}},
    {"Image5", {304, 424, 88, 35}, "", {}},
    {"Image10", {368, 424, 88, 35}, "", {}},
    {"Image9", {160, 448, 40, 89}, "", {}},
    {"Image1", {232, 448, 40, 89}, "", {}},
    {"Image2", {296, 448, 40, 89}, "", {}},
    {"Image7", {360, 448, 40, 89}, "", {}},
    {"Image65", {104, 576, 88, 35}, "", {}},
    {"Image66", {176, 576, 88, 35}, "", {}},
    {"Image67", {248, 576, 88, 35}, "", {}},
    {"Image68", {312, 576, 88, 35}, "", {}},
    {"Image64", {88, 600, 40, 89}, "", {}},
    {"Image63", {168, 600, 40, 89}, "", {}},
    {"Image62", {232, 600, 40, 89}, "", {}},
    {"Image61", {304, 600, 40, 89}, "", {}},
    {"Image8", {384, 600, 40, 89}, "", {}},
    {"Text53", {128, 408, 41, 18}, "", {15}},
    {"Text54", {200, 408, 49, 18}, "", {15}},
    {"Text55", {272, 408, 41, 18}, "", {15}},
    {"Text56", {336, 408, 41, 18}, "", {15}},
    {"Text57", {400, 408, 41, 18}, "", {15}},
    {"Text58", {128, 560, 49, 18}, "", {15}},
    {"Text59", {200, 560, 49, 18}, "", {15}},
    {"Text60", {272, 560, 49, 18}, "", {15}},
    {"Text61", {336, 560, 49, 18}, "", {15}},
    {"Text62", {120, 512, 49, 18}, "", {15}},
    {"Text63", {208, 512, 41, 18}, "", {15}},
    {"Text64", {272, 512, 41, 18}, "", {15}},
    {"Text65", {336, 512, 41, 18}, "", {15}},
    {"Text66", {64, 664, 41, 18}, "", {15}},
    {"Text67", {144, 664, 41, 18}, "", {15}},
    {"Text68", {208, 664, 41, 18}, "", {15}},
    {"Text69", {280, 664, 41, 18}, "", {15}},
    {"Text70", {360, 664, 41, 18}, "", {15}},
    {"Command29", {88, 704, 65, 17}, "定Ｋ", {12}},
    {"Command30", {160, 704, 81, 17}, "バターワース", {12}},
    {"Command31", {248, 704, 73, 17}, "ベッセル", {12}},
    {"Command32", {328, 704, 73, 17}, "ガウシャン", {12}},
    // The window's own controls
    {"Label1", {448, 8, 577, 41}, "定Ｋ、バターワース、ガウシャンHPF", {37, true}},
    {"Label2", {40, 24, 105, 25}, "通過周波数", {19}},
    {"Label3", {160, 24, 73, 25}, "Ｚｉｎ、out", {19}},
    {"Text1", {40, 48, 73, 25}, "", {19}},
    {"Label10", {120, 56, 41, 17}, "ＭＨｚ", {16}},
    {"Text2", {160, 48, 65, 25}, "", {19}},
    {"Label11", {224, 56, 25, 25}, "Ω", {19}},
    {"Label4", {256, 56, 97, 17}, "半角小数字を入力", {12}},
    {"Label5", {80, 80, 33, 17}, "\u3000定Ｋ", {12}},
    {"Label6", {120, 80, 73, 17}, "バターワース", {12}},
    {"Label7", {200, 80, 49, 17}, "ベッセル", {12}},
    {"Label8", {256, 80, 57, 17}, "ガウシャン", {12}},
    {"Label9", {80, 104, 233, 17}, "\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000各ボタンを選択", {12}},
    {"Command2", {336, 96, 73, 25}, "おわり", {12}},
};

// Controls first..last of one prefix; descending where first > last.
struct Run {
    // Joined to each number to form an object name, e.g. "Text" and 3 give "Text3".
    const char* prefix;
    // The first number produced; a run always includes it.
    int first;
    // Also always included; equal to first for a single control, e.g. {"Command", 1, 1} gives
    // Command1 alone.
    int last;
};

// Tab order, wrapping at both ends; Shift+Tab walks it backwards.
inline constexpr Run focusOrder[] = {
    {"Text", 1, 2},
    {"Command", 1, 1},
    {"Text", 3, 3},
    {"Command", 2, 4},
    {"Text", 4, 10},
    {"Command", 5, 8},
    {"Text", 11, 14},
    {"Command", 9, 12},
    {"Text", 15, 24},
    {"Command", 13, 16},
    {"Text", 25, 30},
    {"Command", 17, 20},
    {"Text", 31, 44},
    {"Command", 21, 24},
    {"Text", 45, 52},
    {"Command", 25, 28},
    {"Text", 53, 70},
    {"Command", 29, 32},
};

// Labels and pictures from the top of the stack down. Every text box and
// button lies above every one of them that it overlaps.
inline constexpr Run labelsAndPicturesTopDown[] = {
    {"Label", 35, 12},
    {"Image", 68, 22},
    {"Label", 11, 2},
    {"Image", 21, 10},
    {"Image", 8, 7},
    {"Image", 2, 1},
    {"Image", 9, 9},
    {"Image", 6, 3},
    {"Label", 1, 1},
};

// The expectation for the control of this name; null where there is none.
inline const Control* control(QStringView name)
{
    // Linear search in table order that returns the first row whose name matches exactly, case
    // included.
    for (const Control& c : controls)
        if (name == QLatin1String(c.name)) return &c;
    // Reached for a name the table lacks, e.g. a misspelled or extra control, so a caller must
    // check before dereferencing.
    return nullptr;
}

// The family every control names: the written family, "ＭＳ Ｐゴシック",
// where it is installed, else the first installed of the Japanese
// proportional gothics Debian ships in its place, best first.
inline QString fontFamily()
{
    // Returned both when it is installed and as the last resort, so the result is never empty.
    const QString written = QStringLiteral("ＭＳ Ｐゴシック");
    if (QFontDatabase::hasFamily(written)) return written;
    // Each under its own name and, where fontconfig lists it so under a
    // Japanese locale, its Japanese one.
    const QStringList inPlaceOfIt = {
        QStringLiteral("Ume P Gothic"),
        QStringLiteral("梅Pゴシック"),
        QStringLiteral("IPAPGothic"),
        QStringLiteral("IPA Pゴシック"),
        QStringLiteral("IPAexGothic"),
        QStringLiteral("VL PGothic"),
        QStringLiteral("Noto Sans CJK JP"),
        QStringLiteral("IPAGothic"),
        QStringLiteral("IPAゴシック"),
    };
    // Fetched once; each candidate below is then looked up in this list, ignoring case.
    const QStringList installed = QFontDatabase::families();
    // The list's order decides: the first installed candidate is returned even where a later one
    // is installed too, e.g. IPAPGothic over Noto Sans CJK JP when both are present.
    for (const QString& face : inPlaceOfIt)
        if (installed.contains(face, Qt::CaseInsensitive)) return face;
    // No candidate installed: the expectation keeps the written name unchanged.
    return written;
}

// Expands runs in order into object names, counting by one from first to last, both included,
// upward or downward as each run needs; e.g. {"Label", 35, 12} gives Label35, Label34 … Label12,
// 24 names.
inline QStringList names(std::span<const Run> runs)
{
    QStringList list;
    for (const Run& run : runs)
        for (int n = run.first;; n += run.first <= run.last ? 1 : -1) {
            // Added before the test, so first itself is always in the list.
            list << QLatin1String(run.prefix) + QString::number(n);
            if (n == run.last) break;
        }
    return list;
}

}  // namespace expected

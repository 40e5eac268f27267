#pragma once

// The windows ask for their fonts by the names they were designed with; substitutions set once
// at start-up map those names onto the Japanese fonts installed here (IPA fonts first, Noto CJK
// as second choice).

#include <QFont>

namespace gui::ui {

enum class Face
{
    Gothic,              // "ＭＳ ゴシック"
    ProportionalGothic,  // "ＭＳ Ｐゴシック", the controls' usual face
    Mincho,              // "ＭＳ 明朝"
    ProportionalMincho,  // "ＭＳ Ｐ明朝"
};

// The face's name as the windows give it.
QString faceName(Face face);

// Registers the substitutions of the four faces (and the vertical face of the plot's Y caption);
// later calls do nothing. Needs the application object (a QGuiApplication is enough).
void installFontSubstitutions();

// Registers the substitutions and makes "ＭＳ Ｐゴシック" 9 pt, the controls' usual font, the
// application's font; call once, after the application object exists and before the first
// window is built.
void installProgramFonts();

// A font of the face at `points`, bold when asked.
QFont programFont(Face face, double points, bool bold = false);

// The buttons' font size (points) in a window stretched by `widthScale` over its designed width,
// kept between 4 and 9.5: the results and plot windows size their buttons' captions by it.
double buttonFontSize(double widthScale);

}  // namespace gui::ui

/*
 * Maps the windows' face names onto installed fonts and builds the fonts the windows use.
 * installProgramFonts registers the substitutions once and then sets the application font, and
 * buttonFontSize scales button captions with the window's width.
 */
#include "gui/ui/fonts.h"

#include <QApplication>
#include <QStringList>

#include <algorithm>

#include <mutex>

namespace gui::ui {

QString faceName(Face face)
{
    switch (face) {
    case Face::Gothic:
        return QStringLiteral("ＭＳ ゴシック");
    case Face::ProportionalGothic:
        return QStringLiteral("ＭＳ Ｐゴシック");
    case Face::Mincho:
        return QStringLiteral("ＭＳ 明朝");
    case Face::ProportionalMincho:
        return QStringLiteral("ＭＳ Ｐ明朝");
    }
    // Reached only for a value outside the four enumerators, which gives an empty face name.
    return {};
}

void installFontSubstitutions()
{
    // call_once keeps a repeated call from appending the same substitutes again.
    static std::once_flag installed;
    std::call_once(installed, [] {
        QFont::insertSubstitutions(faceName(Face::Gothic),
                                   {"IPAGothic", "IPAゴシック", "Noto Sans Mono CJK JP"});
        QFont::insertSubstitutions(faceName(Face::ProportionalGothic),
                                   {"IPAPGothic", "IPA Pゴシック", "Noto Sans CJK JP"});
        QFont::insertSubstitutions(faceName(Face::Mincho),
                                   {"IPAMincho", "IPA明朝", "Noto Serif CJK JP"});
        QFont::insertSubstitutions(faceName(Face::ProportionalMincho),
                                   {"IPAPMincho", "IPA P明朝", "Noto Serif CJK JP"});
        // The vertical face of the plot's Y caption is the same font; the painter surface lays
        // its glyphs a quarter turn over, as a vertical face does on a horizontal line.
        QFont::insertSubstitutions("@" + faceName(Face::Gothic), {"IPAGothic", "IPAゴシック"});
    });
}

void installProgramFonts()
{
    installFontSubstitutions();
    QApplication::setFont(programFont(Face::ProportionalGothic, 9));
}

QFont programFont(Face face, double points, bool bold)
{
    QFont font(faceName(face));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

double buttonFontSize(double widthScale)
{
    const double s = widthScale;
    // With s = 1 the sum is 8.97. With s = 0.5 it is about -4.01, clamped to 4. With s = 1.2 it is
    // about 21.6, clamped to 9.5.
    const double size = 266.66 * s * s * s - 666.66 * s * s + 559.3 * s - 150.33;
    return std::clamp(size, 4.0, 9.5);
}

}  // namespace gui::ui

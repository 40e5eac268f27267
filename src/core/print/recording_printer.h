#pragma once

#include "core/print/printer.h"

#include <string>
#include <vector>

namespace core::print {

// A printer that prints nothing and keeps every page as its lines of text, for tests and for
// checking a layout without a printer. Text is measured with a fixed cell: characterWidth ×
// size and lineHeight × size millimetres, where size is the font size in points.
class RecordingPrinter final : public Printer
{
public:
    std::vector<std::string> fontNames{"ＭＳ ゴシック", "ＭＳ Ｐゴシック", "ＭＳ 明朝",
                                       "ＭＳ Ｐ明朝"};
    double characterWidth = 0.2;
    double lineHeight = 0.4;
    std::vector<int> refusedPapers;  // codes setPaperSize refuses

    // Pages of the printouts ended so far, and of the one being printed.
    std::vector<std::vector<std::string>> pages{{}};
    int documentsEnded = 0;
    int documentsAborted = 0;
    int imagesPrinted = 0;

    std::vector<std::string> fonts() const override { return fontNames; }
    void setFontName(const std::string &name) override { m_fontName = name; }
    std::string fontName() const override { return m_fontName; }
    void setFontSize(double points) override { m_fontSize = points; }
    double fontSize() const override { return m_fontSize; }
    bool setPaperSize(int code) override;
    int paperSize() const override { return m_paper; }
    bool setOrientation(int orientation) override;
    int orientation() const override { return m_orientation; }
    double textWidth(const std::string &text) const override;
    double textHeight(const std::string &text) const override;
    void printLine(const std::string &text) override { pages.back().push_back(text); }
    void line(double, double, double, double) override {}
    void circle(double, double, double) override {}
    // A new page before anything is printed on the current one is passed over.
    void newPage() override;
    void endDocument() override;
    // The pages of the printout begun are dropped.
    void abortDocument() override;
    void printWindowImage(const WindowImage &) override { ++imagesPrinted; }

private:
    std::string m_fontName = "ＭＳ ゴシック";
    double m_fontSize = 9.0;
    int m_paper = 9;
    int m_orientation = kPortrait;
    std::size_t m_documentStart = 0;  // the first page of the printout begun
};

}  // namespace core::print

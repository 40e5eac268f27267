#pragma once

// The plot window (Form9): the graph of one fitted equation over the observed data, and the
// commands that change what is drawn (equation, X range extensions, Y range, axis modes, drawing
// content, texts), read coordinates off it, copy or print it, and lead on to the results window,
// the data entry window or the exit window. Every command ends by drawing the whole graph again.

#include "core/plot/confidence_band.h"
#include "core/state/app_state.h"
#include "gui/plot/plot_rules.h"
#include "gui/windows.h"

#include <QColor>
#include <QMainWindow>

#include <array>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace gui::ui {
class HintBoard;
class NoticeBox;
class WindowTimer;
}  // namespace gui::ui

namespace gui::plot {

class GraphPicture;

// The bottom row and the other command buttons by their numbers (Command1 .. Command14).
enum class PlotButton
{
    Back = 1,            // "戻る"
    PrintGraph = 2,      // "グラフ出力"
    LowerOut = 3,        // "下挿＋"
    LowerIn = 4,         // "下挿－"
    UpperOut = 5,        // "上挿＋"
    UpperIn = 6,         // "上挿－"
    Next = 7,            // "＋"
    Previous = 8,        // "－"
    WideRange = 9,       // "全体範囲表示"
    StandardRange = 10,  // "標準範囲表示"
    YAxisSource = 11,    // "Y軸実績に変更" / "Y軸計算に変更"
    HardCopy = 12,       // "ﾊｰﾄﾞｺﾋﾟｰ"
    Clipboard = 14,      // "ｸﾘｯﾌﾟﾎﾞｰﾄﾞ"
};

class PlotWindow final : public QMainWindow, public gui::ArrivingWindow
{
    Q_OBJECT
public:
    static constexpr gui::Form kForm = gui::Form::Plot;
    // The window's area below the menu bar as designed, and what frame and menu bar add to it
    // (the window's size as the rules measure it).
    static constexpr int kClientWidth = 11895;
    static constexpr int kClientHeight = 8340;
    static constexpr int kFrameWidth = kDesignWidth - kClientWidth;
    static constexpr int kFrameHeight = kDesignHeight - kClientHeight;

    explicit PlotWindow(gui::Windows &windows, QWidget *parent = nullptr);

    // The results window opens the plot of the chosen equation: the window's size (the stored
    // one when restorePlotSize is set), the drawing, then the window shown and given the focus.
    void openForEquation();
    // Opened by the results window for its chosen equation.
    void arrive(gui::Arrival arrival) override;

    // Draws the whole graph again from AppState; the extension boxes then show their values.
    void redraw();

    // Back from the value entry or title window: enabled, in front; the extension boxes show
    // their values.
    void returnFromDialog();
    // Leaves for the entry window of the data's mode, as the "画面移動" menu does.
    void leaveForDataEntry();

    // The picture of the last drawing.
    const QImage &pictureImage() const;

    // Window size in twips as the rules measure it (frame and menu included).
    int windowWidthTwips() const;
    int windowHeightTwips() const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    void buildTopRow();
    void buildPicture();
    void buildMenus();    // plot_window_menus.cpp
    void connectHints();  // plot_window_menus.cpp
    void connectSignals();
    void layOut();
    void placePicture(double left, double top, double width, double height);
    void activate();
    QPushButton *button(PlotButton which) const;

    // Commands (plot_window_commands.cpp).
    void extensionPressed(ExtensionButton which);
    bool extensionKey(QLineEdit *box, QKeyEvent *event);
    void extensionLeft(QLineEdit *box);
    void wideRange();
    void standardRange();
    // The data's own X range, without extensions.
    void backToBaseXRange();
    void switchYAxisSource();
    void showYAxisSourceCaption();
    void chooseAxes(bool logX, bool logY);
    void chooseContent(int style);
    void equationChosen(int index);
    void equationTyped();
    void stepEquation(int step);
    void fillEquationBox();
    void setEquationText(const QString &text);
    void fillExcerpt();
    void showGrade();
    void showExcerpt();
    void hideDisplays();
    void switchBand();
    // The band item can be ticked only for an equation that has a band.
    void refreshBandItem();
    // The band's read-out at the pointer's X, while the band is shown.
    void showBandReadout(QPointF user);
    void picturePressed(QPointF user, QPoint pixel, Qt::MouseButton which);
    void pictureReleased(QPointF user, QPoint pixel);
    void showNearPointTag(float x, float y, QPoint pixel);
    void copyPictureToClipboard();
    void clipboardCommand();
    void hardCopy();
    void openPrinting(bool printerSettings);
    void openTitleWindow();
    void openValueEntry(bool xAxis, int target);
    void switchHints();
    void clientResized();
    void leave(gui::Form target);
    void goBack();
    void askToEnd();
    void showError(const QString &text, int top);
    void showExtensions();
    void showDrawnControls(bool shown);

    gui::Windows &m_windows;
    core::state::AppState &m_state;
    QWidget *m_client = nullptr;                // the window's area below the menu bar
    QComboBox *m_equationBox = nullptr;         // Combo1
    QLabel *m_heading = nullptr;                // Label1
    std::array<QPushButton *, 15> m_buttons{};  // Command1..14 by number, 0 and 13 unused
    QLineEdit *m_lowerBox = nullptr;            // Text1
    QLineEdit *m_upperBox = nullptr;            // Text2
    GraphPicture *m_picture = nullptr;          // Picture1
    QLineEdit *m_pressReadout = nullptr;        // Text6
    QLineEdit *m_releaseReadout = nullptr;      // Text7
    QLineEdit *m_grade = nullptr;               // Text8
    QLineEdit *m_bandReadout = nullptr;         // the curve and its interval at the pointer
    QAction *m_bandItem = nullptr;              // "95%信頼帯を表示"
    QWidget *m_tagLimit = nullptr;              // Text11, never shown: the tag's left bound
    QListWidget *m_excerpt = nullptr;           // List1
    ui::NoticeBox *m_clipboardDone = nullptr;   // Text12
    ui::NoticeBox *m_tag = nullptr;             // Text13
    ui::NoticeBox *m_extensionHint = nullptr;   // Text3
    ui::NoticeBox *m_hint = nullptr;            // Text4
    ui::NoticeBox *m_error = nullptr;           // Text5
    ui::WindowTimer *m_hintTimer = nullptr;     // Timer1
    ui::WindowTimer *m_noticeTimer = nullptr;   // Timer3
    ui::HintBoard *m_hints = nullptr;

    // The band of the equation last drawn, for the item and the read-out.
    core::plot::BandSource m_band;
    QColor m_background;
    bool m_drawing = false;
    bool m_listShown = false;
    bool m_gradeShown = false;
    bool m_leftPressed = false;
    QPoint m_pressPixel;
    QPoint m_grabOffset;  // where inside the excerpt list a drag started
    bool m_dragging = false;
    QPoint m_excerptPlace;  // the list's place in the picture, as designed or last dragged
    QString m_savedEquationText;
};

}  // namespace gui::plot

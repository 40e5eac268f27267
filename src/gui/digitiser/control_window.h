#pragma once

// The digitiser's control window (Form20, "ｸﾞﾗﾌﾃﾞｰﾀ自動読取"): it stands at the right edge of the
// digitiser frame and does the calibration and the capture. The user ticks a reference box, clicks
// the point on the picture and types its axis value; once the four reference points hold valid
// values the read-out shows axis values, and with capture on every click adds a line "X,Y" to the
// point list. The list goes to the entry window ("ﾃﾞｰﾀ展開") or to a file ("ﾌｧｲﾙ保存").
//
// The frame (MDIForm20) shows the picture and reports the pointer; this window reacts to its
// signals and draws its marks through it. What each step does to the calibration and the capture
// is decided by core/digitiser's steps; this window reads its controls into them and shows what
// they return.

#include "core/digitiser/calibration_controls.h"
#include "core/digitiser/conversion.h"
#include "core/digitiser/intermediate_steps.h"
#include "core/digitiser/picture_calibration.h"
#include "core/digitiser/reference_points.h"
#include "core/digitiser/value_box_steps.h"
#include "core/state/app_state.h"
#include "gui/digitiser/captured_points.h"
#include "gui/digitiser/work_history.h"
#include "gui/windows.h"

#include <QLineF>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QUndoStack;

namespace gui::ui {
class HintBoard;
class NoticeBox;
class WindowTimer;
}  // namespace gui::ui

namespace gui::digitiser {

class DigitiserFrame;

class ControlWindow final : public QWidget
{
    Q_OBJECT
public:
    static constexpr gui::Form kForm = gui::Form::DigitiserControl;

    explicit ControlWindow(gui::Windows &windows, QWidget *parent = nullptr);
    ~ControlWindow() override;

    // The image-open window's "決定" after it has settled its path: the calibration is cleared,
    // the picture loaded into the frame (caption, backup), the point list emptied with the count
    // "0", the start button enabled and capture stopped. A picture that cannot be loaded leaves
    // the previous one, sets imageLoaded = 0 and shows why in the message box. Then the reference
    // boxes are cleared with their points.
    void openPictureFile(const std::string &path);

    // The control window and the frame shown and enabled again, after the image-open window or
    // the digitiser save window.
    void returnFromDialog();

    // The point list as it stands (lines ended by CR LF), for the digitiser save window.
    QString pointListText() const;

    // The steps of the work that can be undone.
    QUndoStack *undoStack() const { return m_undo; }

protected:
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // Building (control_window_ui.cpp).
    void buildUi();
    void buildMenus();
    void buildReferenceFrame();
    void buildSettingsFrame();
    void buildCaptureFrame();
    void buildNoticeBoxes();
    void connectSignals();
    void connectFrame();
    void connectHints();

    // Opening, leaving and the picture (control_window.cpp).
    void becomeActive();
    void openImageWindow();
    void pastePicture();
    void goBack();
    void closeDigitiser();
    void handOver();
    void openSaveWindow();
    void toggleHelp();
    void hideNotices();
    void refreshFramePosition();
    void pointerOverControlWindow();

    // Calibration (control_window_calibration.cpp).
    void referenceClicked(core::digitiser::Reference box, bool ticked);
    void referenceLostFocus(core::digitiser::Reference box);
    void clearReferences();
    void redrawReferences();
    void redrawIntermediate();
    void drawMarks(const std::vector<core::digitiser::Mark> &marks);
    void drawMidMarker(const core::digitiser::MidMarker &marker);
    void showPicking(const std::string &tag);
    void valueChanged(core::digitiser::Reference box);
    void leaveValue(core::digitiser::Reference box);
    void scaleChosen(core::digitiser::Axis axis, core::digitiser::Scale scale);
    void showScaleFallback(const std::optional<core::digitiser::ScaleFallback> &fallback);
    void exponentToggled(bool ticked);
    void midToggled(core::digitiser::Axis axis, bool ticked);
    void confirmByHand();
    QString confirmHintText();
    void readoutTick();
    void clearCalibration();
    void resetAll();
    void doubleClickedPicture();

    // Capture (control_window_capture.cpp).
    void picturePressed(double x, double y);
    void captureStep(bool beep);
    void startCapture();
    void cancelCapture();
    void clearList();
    void showEmptyList();
    void showCapturing(bool capturing);
    void listChanged();
    void normaliseListBox();
    void switchListPlace();
    bool listPassesTest();
    void setListText(const std::string &text);

    // Captured points on the picture (control_window_points.cpp).
    void syncPoints();
    void showPointMarks();
    void selectLine(int line);
    void listCursorMoved();
    void deleteSelected();
    void capturedPointPressed(int mark);
    void capturedPointDragged(int mark, double x, double y);
    void capturedPointReleased(int mark, double x, double y, bool moved);
    std::optional<QString> pointLine(double x, double y);
    bool placingNow() const;
    void showKeyHint();

    // The calibration check and the tilt correction (control_window_view.cpp).
    bool tiltCorrected() const;
    std::optional<core::digitiser::PictureCalibration> pictureCalibration() const;
    std::optional<std::array<std::string, 2>> tiltedTexts(double x, double y) const;
    void refreshGrid();
    void noteTiltClick(int mode, QPointF at);

    // Points by colour and from metafile drawings (control_window_extraction.cpp).
    void pickColour(double x, double y);
    void runExtraction();
    void propose(const std::vector<core::digitiser::PicturePoint> &points);
    void dropProposed(int index);
    void acceptProposed();
    void clearProposed();
    std::optional<QPointF> snappedPress(double x, double y) const;
    void takeVertices(double x, double y);

    // Undo and redo (control_window_history.cpp).
    WorkSnapshot snapshot() const;
    void restore(const WorkSnapshot &work);
    void recordStep(const QString &what);
    void forgetHistory();
    void buildEditActions();

    // Small helpers.
    DigitiserFrame *frame() const;
    core::digitiser::ReferenceTicks referenceTicks() const;
    std::string valueText(core::digitiser::Reference box) const;
    std::array<std::string, 4> valueTexts() const;
    std::array<std::string, 2> samplingTexts() const;
    std::optional<core::digitiser::Scale> scaleOf(core::digitiser::Axis axis) const;
    std::array<std::optional<core::digitiser::Scale>, 2> scales() const;
    void setScale(core::digitiser::Axis axis, core::digitiser::Scale scale);
    void setBox(core::digitiser::Reference box, bool ticked);
    void showMessage(const QString &text, int top);
    void showHint(const QString &text, int left, int top, int width, int height);
    void showControls(const core::digitiser::CalibrationControls &controls);
    void setIntermediateEnabled(bool enabled);
    void colourValueBoxes(core::digitiser::ValueColour colour);
    void setSamplingVisible(bool visible);

    gui::Windows &m_windows;
    core::state::AppState &m_state;
    bool m_helpShown = false;
    bool m_listEnlarged = false;
    bool m_firstLoadInRun = false;
    QPointer<QWidget> m_connectedFrame;  // the frame whose signals this window follows

    QMenuBar *m_menuBar = nullptr;
    QWidget *m_client = nullptr;  // the client area below the menu, laid out in twips
    QAction *m_menuOpen = nullptr;
    QAction *m_menuPaste = nullptr;
    QAction *m_menuEnd = nullptr;
    QAction *m_menuHelp = nullptr;

    QPushButton *m_openButton = nullptr;   // Command1 "画像ﾌｧｲﾙの読み"
    QPushButton *m_pasteButton = nullptr;  // Command2 "画像のPaste"
    QPushButton *m_backButton = nullptr;   // Command3 "戻る"

    std::array<QCheckBox *, core::digitiser::kReferenceCount> m_referenceBoxes{};  // Check1..Check4
    std::array<QLineEdit *, core::digitiser::kReferenceCount> m_valueBoxes{};      // Text3..Text6
    QPushButton *m_confirm = nullptr;                                              // Command4
    QPushButton *m_reset = nullptr;                                                // Command6

    std::array<QRadioButton *, 2> m_linear{};  // Option2(0), Option2(1)
    std::array<QRadioButton *, 2> m_log{};     // Option3(0), Option3(1)
    QCheckBox *m_exponent = nullptr;           // Check5
    QLineEdit *m_samplingX = nullptr;          // Text8
    QLineEdit *m_samplingY = nullptr;          // Text9
    QLabel *m_samplingLabel = nullptr;
    std::array<QCheckBox *, 2> m_midBoxes{};   // Check6 "Ｘｍid", Check7 "Ｙｍid"
    std::array<QLineEdit *, 2> m_midValues{};  // Text10, Text11

    ui::NoticeBox *m_message = nullptr;    // Text7
    ui::NoticeBox *m_hint = nullptr;       // Text12
    ui::NoticeBox *m_largeHint = nullptr;  // the large hint and help box
    QLineEdit *m_readoutX = nullptr;       // Text1
    QLineEdit *m_readoutY = nullptr;       // Text2

    QPushButton *m_start = nullptr;     // Command5
    QPushButton *m_handOver = nullptr;  // Command12
    QPushButton *m_save = nullptr;      // Command10
    QPushButton *m_clear = nullptr;     // Command9
    QPushButton *m_cancel = nullptr;    // Command8
    QLineEdit *m_count = nullptr;       // Text13
    QPlainTextEdit *m_list = nullptr;   // Text14

    ui::WindowTimer *m_readoutTimer = nullptr;  // Timer1
    ui::WindowTimer *m_messageTimer = nullptr;  // Timer2
    ui::WindowTimer *m_frameTimer = nullptr;    // Timer3
    ui::HintBoard *m_hints = nullptr;

    CapturedPoints m_points;  // where each line of the list was captured
    int m_selectedLine = -1;  // the captured point selected, by its line
    QUndoStack *m_undo = nullptr;
    WorkSnapshot m_lastWork;  // the work after the last step recorded
    bool m_restoring = false;
    // The window is being destroyed: a box's last signal records no step, since the controls a
    // snapshot reads may be gone already.
    bool m_tearingDown = false;
    QAction *m_undoAction = nullptr;
    QAction *m_redoAction = nullptr;
    QAction *m_deleteAction = nullptr;
    QPointF m_lastPress;              // the last press on the picture, twips
    std::vector<QLineF> m_gridLines;  // the calibration's grid, when shown, twips
    std::vector<QPointF> m_proposed;  // points an extraction proposes, twips
    int m_keyHints = 0;               // how often the keys' hint was shown in this opening
    // Where Xmax and Ymax were clicked, before the placement aligned them with the origin: the
    // tilt correction reads the axis directions from them (twips).
    std::optional<QPointF> m_tiltXmax;
    std::optional<QPointF> m_tiltYmax;
};

}  // namespace gui::digitiser

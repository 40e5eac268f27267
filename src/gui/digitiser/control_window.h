#pragma once

// The digitiser's control window (Form20, "ｸﾞﾗﾌﾃﾞｰﾀ自動読取"): it stands at the right edge of the
// digitiser frame and does the calibration and the capture. The user ticks a reference box, clicks
// the point on the picture and types its axis value; once the four reference points hold valid
// values the read-out shows axis values, and with capture on every click adds a line "X,Y" to the
// point list. The list goes to the entry window ("ﾃﾞｰﾀ展開") or to a file ("ﾌｧｲﾙ保存").
//
// The frame (MDIForm20) shows the picture and reports the pointer; this window reacts to its
// signals and draws its marks through it. The rules without widgets live in core/digitiser.

#include "state/app_state.h"
#include "windows.h"

#include <QString>
#include <QWidget>

#include <string>

namespace digitiser {

class ControlWindow final : public QWidget
{
    Q_OBJECT
public:
    static constexpr gui::Form kForm = gui::Form::DigitiserControl;

    explicit ControlWindow(gui::Windows &windows, QWidget *parent = nullptr);

    // The image-open window's "決定" after it has settled its path: the calibration is cleared,
    // the picture loaded into the frame (caption, backup), the point list emptied with the count
    // "0", the start button enabled and capture stopped. A picture that cannot be loaded leaves
    // the previous one, sets imageLoaded = 0 and shows why in the message box. Then the reference
    // boxes are cleared with their points.
    void openPictureFile(const std::string &path);

    // The control window and the frame shown and enabled again, after the image-open window or
    // the digitiser save window.
    void returnFromDialog();

    // The point list as it stands, for the digitiser save window.
    QString pointListText() const;

private:
    gui::Windows &m_windows;
    state::AppState &m_state;
};

}  // namespace digitiser

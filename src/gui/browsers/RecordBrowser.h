// What both record browsers share: the white frame, the board picture, the scroll bar and close button.
#pragma once

#include "model/GameState.h"
#include "platform/DialogScale.h"

#include <QByteArray>
#include <QFont>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <optional>
#include <vector>

class QLabel;
class QPushButton;
class QScrollBar;

namespace kilu {

class Picture;

// A modeless window that steps through the records of one file with a scroll bar, painting each
// record's board and closing with "閉る(&C)". A subclass reads and shows the records; it builds its
// controls in its constructor top to bottom, the picture and text panels first and the bottom row
// last, so that later controls lie over earlier ones where they meet.
class RecordBrowser : public QWidget {
    Q_OBJECT
  public:
    // The resolution a browser's layout was drawn for and the height of its texts at that resolution.
    struct Design {
        double dpi;
        int fontPixels;
    };
    // The scroll bar and the button side by side at the rectangle's button top, in design pixels.
    struct BottomRow {
        int scrollLeft;
        int scrollWidth;
        int buttonLeft;
        int buttonWidth;
        int height;
        int pageStep;
    };
    // The records the scroll bar runs over, both ends included.
    struct RecordRange {
        int first;
        int last;
    };

    // Shows the window in front with the first record of the range; the caller has placed it.
    void start();
    // Shows record n. A record that cannot be read leaves the window as it was.
    virtual void showRecord(int n) = 0;

    QScrollBar* ScrollBar1 = nullptr;
    QPushButton* BtnOk = nullptr;

  signals:
    // "閉る(&C)" was pressed with the window's frame at `topLeft`; the window then hides.
    void closedByButton(QPoint topLeft);
    // The window frame's close box hid the window.
    void frameClosed();

  public slots:
    void ScrollBar1Change(int position);
    void BtnOkClick();

  protected:
    // A fixed-size frame of the browser client size of `state`, white, with black text in the
    // Mincho face. Keeps the rectangle's size and button top, no reference to `state`. The caption
    // is one of the rectangles' browser captions (RectConfig), shown in the player's language.
    RecordBrowser(const GameState& state, const char* objectName, const ShortText& caption, Design design,
                  QWidget* parent);

    // Every text of the window in the language of the translator installed now: the caption and
    // the close button here, the rest in the subclass, whose constructor calls it last.
    virtual void retranslate();
    // A new language: the texts are set again.
    void changeEvent(QEvent* event) override;

    // Lengths of the design at the screen's resolution.
    const DialogScale& scale() const { return m_scale; }
    // The top of the bottom row in screen pixels; the text panel above it hangs from it.
    int buttonTop() const { return m_buttonTop; }

    // The picture the boards are painted on: `size` screen pixels, white, with the board area
    // silver so that the lines between the squares stay silver. `topLeft` is in design pixels.
    // The picture is drawn at the screen's device pixels, and again when the window comes to a
    // screen of another pixel ratio.
    Picture* addPicture(const char* objectName, QSize size, QPoint topLeft);
    // A left-aligned text panel without bevel in the window's font, at `place` in screen pixels.
    QLabel* addTextPanel(const char* objectName, const QRect& place);
    // ScrollBar1 over `records` and BtnOk. Without records the scroll bar is disabled and Start
    // shows nothing.
    void addBottomRow(const BottomRow& row, std::optional<RecordRange> records);

    // Paints a record's board, in its file layout, on the picture.
    void paintRecord(const std::uint8_t* board);

    void closeEvent(QCloseEvent* event) override;
    // Escape closes the window as its frame's close box does.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    // The bitmap for the screen's pixel ratio: white, the board area silver, the board last shown.
    void drawPicture();
    // The board area silver and the board last shown over it, by the drawing library.
    void paintShownBoard();

    DialogScale m_scale;
    QByteArray m_caption;
    QFont m_font;
    int m_width;
    int m_height;
    int m_buttonTop;
    Picture* m_picture = nullptr;
    std::vector<std::uint8_t> m_shownBoard;
    bool m_hasRecords = false;
};

}  // namespace kilu

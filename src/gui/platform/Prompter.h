// Modal Yes/No questions, error boxes and the default beep, behind an interface so tests can script them.
#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>
#include <utility>

class QWidget;

namespace kilu {

enum class PromptIcon { Information, Question };

// The application's title, which its message boxes carry as their caption, in the player's language.
inline QString ApplicationTitle()
{
    return QCoreApplication::translate("kilu::Prompter", "キルー ZUVAD16.EXE");
}

class Prompter {
  public:
    virtual ~Prompter() = default;
    // Shows a modal Yes/No box; true for Yes.
    virtual bool ask(const QString& text, PromptIcon icon) = 0;
    // An error box with only OK (used for a settings file that cannot be written).
    virtual void tell(const QString& text) = 0;
    virtual void beep() = 0;
};

// The real boxes and beep, with buttons in the player's language.
class MessageBoxPrompter : public Prompter {
  public:
    // `board`, when given, names at each question the board picture the question is about; the
    // question then opens beside its window rather than over it.
    explicit MessageBoxPrompter(QWidget* parent, std::function<const QWidget*()> board = {})
        : m_parent(parent), m_board(std::move(board))
    {
    }
    bool ask(const QString& text, PromptIcon icon) override;
    void tell(const QString& text) override;
    void beep() override;

  private:
    QWidget* m_parent;
    std::function<const QWidget*()> m_board;
};

}  // namespace kilu

// Modal Yes/No questions and the default beep, behind an interface so tests can script them.
#pragma once

#include <QString>

class QWidget;

namespace kilu {

enum class PromptIcon { Information, Question };

// The application's title, which its message boxes carry as their caption.
inline QString ApplicationTitle()
{
    return QStringLiteral("キルー ZUVAD16.EXE");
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

// The real boxes and beep.
class MessageBoxPrompter : public Prompter {
  public:
    explicit MessageBoxPrompter(QWidget* parent) : m_parent(parent) {}
    bool ask(const QString& text, PromptIcon icon) override;
    void tell(const QString& text) override;
    void beep() override;

  private:
    QWidget* m_parent;
};

}  // namespace kilu

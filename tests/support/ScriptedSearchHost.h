// A search host for tests: answers from a script and records what the search showed and asked.
#pragma once

#include "model/GameState.h"
#include "solver/Search.h"
#include "solver/SearchHost.h"

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

class ScriptedSearchHost : public kilu::SearchHost {
  public:
    // What happened from one paint to the next: the board painted, then the questions and texts.
    struct Completion {
        std::array<std::uint8_t, kilu::BoardSize> board{};
        std::array<std::uint8_t, kilu::PieceCount> pieceState{};
        std::vector<std::string> questions;
        std::vector<std::string> panelTexts;
    };

    explicit ScriptedSearchHost(const kilu::GameState& state) : m_state(state) {}

    // Answers used in order; once they run out, save questions get No and continue questions Yes.
    std::deque<bool> answers;
    kilu::LocalDateTime clock{2024, 3, 9, 7, 5};

    std::vector<Completion> completions;
    // Questions and texts before the first paint (the search should have none).
    std::vector<std::string> strayEvents;

    void paintBoard() override
    {
        Completion completion;
        completion.board = m_state.Board;
        completion.pieceState = m_state.PieceState;
        completions.push_back(completion);
    }

    bool askYesNo(std::string_view question) override
    {
        record(std::string(question), true);
        if (!answers.empty()) {
            const bool answer = answers.front();
            answers.pop_front();
            return answer;
        }
        return question == kilu::AskContinueText;
    }

    void setPanelText(std::string_view text) override { record(std::string(text), false); }

    kilu::LocalDateTime now() override { return clock; }

    // Panel texts of every completion, in order.
    std::vector<std::string> allPanelTexts() const
    {
        std::vector<std::string> texts;
        for (const Completion& completion : completions)
            texts.insert(texts.end(), completion.panelTexts.begin(), completion.panelTexts.end());
        return texts;
    }

  private:
    void record(std::string event, bool question)
    {
        if (completions.empty()) {
            strayEvents.push_back(std::move(event));
            return;
        }
        (question ? completions.back().questions : completions.back().panelTexts).push_back(std::move(event));
    }

    const kilu::GameState& m_state;
};

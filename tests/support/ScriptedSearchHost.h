// A search host for tests: answers from a script and records what the search showed and asked.
#pragma once

#include "files/ShapeFile.h"
#include "model/GameState.h"
#include "solver/SearchHost.h"

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

class ScriptedSearchHost : public kilu::SearchHost {
  public:
    // What happened from one completion shown to the next: the board shown, then the calls.
    struct Completion {
        std::array<std::uint8_t, kilu::BoardSize> board{};
        std::array<std::uint8_t, kilu::PieceCount> pieceState{};
        std::vector<kilu::SearchQuestion> questions;
        std::vector<kilu::SaveOutcome> saves;
        // Every call in order, readable: "ask SaveCompletion", "saveDone Saved", "ask GoOn".
        std::vector<std::string> calls;
    };

    explicit ScriptedSearchHost(const kilu::GameState& state) : m_state(state) {}

    // Answers used in order; once they run out, SaveCompletion gets No and GoOn Yes.
    std::deque<bool> answers;
    kilu::LocalDateTime clock{2024, 3, 9, 7, 5};

    std::vector<Completion> completions;
    // Calls before the first completion was shown (the search should make none).
    std::vector<std::string> strayCalls;

    void showCompletion() override
    {
        Completion completion;
        completion.board = m_state.Board;
        completion.pieceState = m_state.PieceState;
        completions.push_back(completion);
    }

    bool ask(kilu::SearchQuestion question) override
    {
        if (Completion* current = record(std::string("ask ") + Name(question)))
            current->questions.push_back(question);
        if (!answers.empty()) {
            const bool answer = answers.front();
            answers.pop_front();
            return answer;
        }
        return question == kilu::SearchQuestion::GoOn;
    }

    void saveDone(kilu::SaveOutcome outcome) override
    {
        if (Completion* current = record(std::string("saveDone ") + Name(outcome)))
            current->saves.push_back(outcome);
    }

    kilu::LocalDateTime now() override { return clock; }

    static const char* Name(kilu::SearchQuestion question)
    {
        switch (question) {
        case kilu::SearchQuestion::SaveCompletion:
            return "SaveCompletion";
        case kilu::SearchQuestion::GoOn:
            return "GoOn";
        }
        return "?";
    }

    static const char* Name(kilu::SaveOutcome outcome)
    {
        switch (outcome) {
        case kilu::SaveOutcome::Saved:
            return "Saved";
        case kilu::SaveOutcome::AlreadyStored:
            return "AlreadyStored";
        case kilu::SaveOutcome::Declined:
            return "Declined";
        case kilu::SaveOutcome::Failed:
            return "Failed";
        case kilu::SaveOutcome::Busy:
            return "Busy";
        case kilu::SaveOutcome::NotOurs:
            return "NotOurs";
        case kilu::SaveOutcome::TooLarge:
            return "TooLarge";
        }
        return "?";
    }

  private:
    // The completion the call belongs to, or null (and a stray call) before the first.
    Completion* record(std::string call)
    {
        if (completions.empty()) {
            strayCalls.push_back(std::move(call));
            return nullptr;
        }
        completions.back().calls.push_back(std::move(call));
        return &completions.back();
    }

    const kilu::GameState& m_state;
};

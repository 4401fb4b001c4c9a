// The texts the rules of play show in the message panel and ask in question boxes (UTF-8).
#pragma once

#include "game/GameView.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kilu::texts {

// RuleTexts.h defines this name and others below in the same namespace, so one source file cannot
// include both headers.
inline constexpr std::string_view ChooseStartFirst = "駒Ｘを置く位置を＊から選択して下さい。";
inline constexpr std::string_view ChooseStart = "駒Ｘを置く位置を＊から選択";
inline constexpr std::string_view DoesNotFit = "置けませんよ！";
inline constexpr std::string_view NothingToTakeBack = "いやーん！ 裸になっちゃう！";

inline constexpr std::string_view AlreadyComplete = "完成しとりますがな ﾒﾒ";
// The minimum of three pieces is spelled out in the wording, so a change of that limit has to
// change this text too.
inline constexpr std::string_view TooFewPieces = "駒を３個以上置いて下さい！";
inline constexpr std::string_view Analysing = "解析中・・・";
inline constexpr std::string_view AnalysisDone = "解析終了しました。";
inline constexpr std::string_view CompletionStoredAlready = "同形が保存されてますよ！";

inline constexpr std::string_view CannotComplete = "この形ではもう完成できません";
// The hint's count of the completions the board still has.
inline std::string CompletionsLeft(std::uint64_t count)
{
    // The count goes in as plain decimal digits without grouping: 1200 reads "1200 通り", and 0
    // would read "0 通り".
    return "この形から完成できるのは " + std::to_string(count) + " 通り";
}

inline constexpr std::string_view NotComplete = "まだ完成してまへん！ ﾒﾒ";
inline constexpr std::string_view BoardStoredAlready = "同形が保存済みです";
inline constexpr std::string_view SaveFailed = "保存に失敗しちゃった！ ディスクを見てや";

inline constexpr std::string_view NothingSaved = "まだ完成形が保存されていない！";
inline constexpr std::string_view NoAnswerFile = "全回答ファイルがありません！";

// The view returned points at a string literal, so it stays valid for the whole run.
constexpr std::string_view QuestionText(Question question)
{
    // Without a default label, compilers can warn when a new Question has no text here.
    switch (question) {
    case Question::ClearBoard:
        return "現在の駒組みが失われますがいいですか？";
    case Question::Quit:
        return "もう止めちゃうの？";
    case Question::SaveBoard:
        return "完成形保存しますか？";
    case Question::SaveCompletion:
        return "保存しますか？";
    case Question::GoOn:
        return "解析を続けますか";
    }
    // Reached only by a value outside the enumerators; the caller then gets an empty view.
    return {};
}

}  // namespace kilu::texts

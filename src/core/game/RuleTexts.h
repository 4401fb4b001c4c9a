// The texts the rules of play show in the message panel and ask in question boxes: Japanese source
// texts (UTF-8) marked for lupdate, which the window translates.
#pragma once

#include "game/GameText.h"
#include "game/GameView.h"
#include "game/TranslateNoop.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kilu::texts {

// The translation context of the texts of this file, the name the translation files know them by.
inline constexpr std::string_view Context = "GameTexts";

inline constexpr std::string_view ChooseStartFirst =
    KILU_TRANSLATE_NOOP("GameTexts", "駒Ｘを置く位置を＊から選択して下さい。");
inline constexpr std::string_view ChooseStart = KILU_TRANSLATE_NOOP("GameTexts", "駒Ｘを置く位置を＊から選択");
// X went down on a start whose answer archive holds no answer for it; the hint says it too.
inline constexpr std::string_view NoAnswersHere = KILU_TRANSLATE_NOOP("GameTexts", "この開始位置には答えがありません");
inline constexpr std::string_view DoesNotFit = KILU_TRANSLATE_NOOP("GameTexts", "置けませんよ！");
inline constexpr std::string_view NothingToTakeBack = KILU_TRANSLATE_NOOP("GameTexts", "いやーん！ 裸になっちゃう！");

inline constexpr std::string_view AlreadyComplete = KILU_TRANSLATE_NOOP("GameTexts", "完成しとりますがな ﾒﾒ");
inline constexpr std::string_view TooFewPieces = KILU_TRANSLATE_NOOP("GameTexts", "駒を３個以上置いて下さい！");
inline constexpr std::string_view Analysing = KILU_TRANSLATE_NOOP("GameTexts", "解析中・・・");
inline constexpr std::string_view AnalysisDone = KILU_TRANSLATE_NOOP("GameTexts", "解析終了しました。");
inline constexpr std::string_view CompletionStoredAlready =
    KILU_TRANSLATE_NOOP("GameTexts", "同形が保存されてますよ！");

inline constexpr std::string_view CannotComplete = KILU_TRANSLATE_NOOP("GameTexts", "この形ではもう完成できません");
// The hint's count of the completions the board still has.
inline constexpr std::string_view CompletionsLeftSource =
    KILU_TRANSLATE_NOOP("GameTexts", "この形から完成できるのは %1 通り");

inline constexpr std::string_view NotComplete = KILU_TRANSLATE_NOOP("GameTexts", "まだ完成してまへん！ ﾒﾒ");
inline constexpr std::string_view BoardStoredAlready = KILU_TRANSLATE_NOOP("GameTexts", "同形が保存済みです");
// A board reached the shape file: with the start's answers found now and their number, or alone
// where the count cannot be had (no archive, or a file that cannot be read through).
inline constexpr std::string_view SavedFoundSource = KILU_TRANSLATE_NOOP("GameTexts", "保存しました（発見 %1 / %2）");
inline constexpr std::string_view Saved = KILU_TRANSLATE_NOOP("GameTexts", "保存しました");
inline constexpr std::string_view SaveFailed =
    KILU_TRANSLATE_NOOP("GameTexts", "保存に失敗しちゃった！ ディスクを見てや");

inline constexpr std::string_view NothingSaved = KILU_TRANSLATE_NOOP("GameTexts", "まだ完成形が保存されていない！");
inline constexpr std::string_view NoAnswerFile = KILU_TRANSLATE_NOOP("GameTexts", "全回答ファイルがありません！");

// One of the texts above for the message panel.
inline GameText Say(std::string_view source)
{
    return GameText{Context, source, {}};
}

inline GameText CompletionsLeft(std::uint64_t count)
{
    return GameText{Context, CompletionsLeftSource, std::to_string(count)};
}

inline GameText SavedFound(int found, int answers)
{
    return GameText{Context, SavedFoundSource, std::to_string(found), std::to_string(answers)};
}

// The Japanese source text of a question, under Context.
constexpr std::string_view QuestionText(Question question)
{
    switch (question) {
    case Question::ClearBoard:
        return KILU_TRANSLATE_NOOP("GameTexts", "現在の駒組みが失われますがいいですか？");
    case Question::Quit:
        return KILU_TRANSLATE_NOOP("GameTexts", "もう止めちゃうの？");
    case Question::SaveBoard:
        return KILU_TRANSLATE_NOOP("GameTexts", "完成形保存しますか？");
    case Question::SaveCompletion:
        return KILU_TRANSLATE_NOOP("GameTexts", "保存しますか？");
    case Question::GoOn:
        return KILU_TRANSLATE_NOOP("GameTexts", "解析を続けますか");
    }
    return {};
}

}  // namespace kilu::texts

// An answer archive written for a test: chosen boards as one start cell's answers.
#pragma once

#include "files/AnswerFile.h"
#include "model/RectConfig.h"
#include "model/StartCells.h"
#include "support/FileBytes.h"
#include "support/Tilings.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace kilutest {

// An archive of the rectangle up to the start's last answer (or of `records` records): `answers`
// from the start's first record on, every other record an empty board, which no stored board can
// find.
inline void WriteArchive(const QString& path, const kilu::StartCell& start, const std::vector<BoardBytes>& answers,
                         long long records = -1)
{
    const BoardBytes empty = kilu::BoardTemplate(*kilu::FindRectConfig(start.rectKind));
    QByteArray bytes;
    const long long count = records >= 0 ? records : start.AnswerLast + 1;
    for (long long p = 0; p < count; ++p) {
        const long long i = p - start.AnswerFirst;
        const BoardBytes& board =
            i >= 0 && i < static_cast<long long>(answers.size()) ? answers[static_cast<std::size_t>(i)] : empty;
        const std::vector<std::uint8_t> record =
            kilu::EncodeAnswerRecord(start.rectKind, static_cast<std::uint16_t>(p + 1), board.data());
        bytes += QByteArray(reinterpret_cast<const char*>(record.data()), static_cast<qsizetype>(record.size()));
    }
    WriteFile(path, bytes);
}

}  // namespace kilutest

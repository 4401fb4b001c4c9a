// Files the tests lay out and read back byte for byte: whole files, boards and shape records.
#pragma once

#include "files/ShapeFile.h"
#include "model/GameState.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtTest>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>

namespace kilutest {

// Writes `bytes` as the whole file, or after what it holds with an Append `mode`; a file that
// cannot be written fails the test.
inline void WriteFile(const QString& path, const QByteArray& bytes,
                      QIODevice::OpenMode mode = QIODevice::WriteOnly | QIODevice::Truncate)
{
    QFile file(path);
    QVERIFY2(file.open(mode), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}

// What the file holds; nothing when it cannot be read.
inline QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The rectangle's answer archive in the game's one folder (ProgramDir, as `kilu --dir` keeps it),
// where the game looks for it first.
inline std::filesystem::path ArchiveInProgramDir(const kilu::GameState& state)
{
    return std::filesystem::path(state.ProgramDir.str()) / state.AnswerFileName.str();
}

// A path the game works out, as Qt names the file.
inline QString PathText(const std::filesystem::path& path)
{
    return QFile::decodeName(path.string().c_str());
}

// A board in record layout: the width x height cells column by column, a wall after each column,
// walls to 80 bytes.
inline QByteArray RecordBoard(int width, int height, const std::function<char(int c, int r)>& cell)
{
    QByteArray board;
    for (int c = 0; c < width; ++c) {
        for (int r = 0; r < height; ++r)
            board += cell(c, r);
        board += 'B';
    }
    return board.leftJustified(kilu::ShapeBoardBytes, 'B', true);
}

// The first 80 bytes of a board as the game holds it, which a shape record carries.
inline QByteArray RecordBoard(const std::array<std::uint8_t, kilu::BoardSize>& board)
{
    return QByteArray(reinterpret_cast<const char*>(board.data()), kilu::ShapeBoardBytes);
}

// One 123-byte shape record: the creator padded with spaces to 20 bytes and a NUL, the key (4 digits)
// and a NUL, the date (16 characters) and a NUL, then the 80 board bytes.
inline QByteArray ShapeRecordBytes(const QByteArray& creator, const QByteArray& key, const QByteArray& date,
                                   const QByteArray& board)
{
    QByteArray record = creator.leftJustified(20, ' ', true) + '\0';
    record += key.leftJustified(4, '\0', true) + '\0';
    record += date.leftJustified(16, '\0', true) + '\0';
    record += board;
    Q_ASSERT(record.size() == kilu::ShapeRecordSize);
    return record;
}

}  // namespace kilutest

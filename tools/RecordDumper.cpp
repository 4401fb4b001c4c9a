// Record by record dumps of the completed-shape files and answer archives, with zero runs and tails.
#include "tools/RecordDumper.h"

#include "files/AnswerFile.h"
#include "files/ShapeFile.h"

#include <algorithm>
#include <string>
#include <utility>

namespace kilu {

RecordDumper::RecordDumper(const DumpTarget& target, TextDecoder decode) : m_target(target), m_decode(std::move(decode))
{
    if (target.kind == DumpKind::ShapeFile)
        m_recordSize = ShapeRecordSize;
    else if (target.kind == DumpKind::AnswerFile && AnswerLayoutFor(target.rectKind).recordSize > 0)
        m_recordSize = static_cast<std::size_t>(AnswerLayoutFor(target.rectKind).recordSize);
}

void RecordDumper::add(const std::uint8_t* record, DumpOutput& out)
{
    if (std::all_of(record, record + m_recordSize, [](std::uint8_t byte) { return byte == 0; })) {
        addZeroRecords(1, out);
        return;
    }
    endZeroRun(out);
    const std::size_t problems = out.problems.size();
    if (m_target.kind == DumpKind::ShapeFile)
        DumpShapeRecord(m_next, record, m_decode, out);
    else
        DumpAnswerRecord(m_next, record, m_target.rectKind, out);
    m_anyProblem = m_anyProblem || out.problems.size() != problems;
    ++m_next;
}

void RecordDumper::addZeroRecords(long long count, DumpOutput&)
{
    if (count <= 0)
        return;
    // A zero record is never one the game writes (no key, no piece letters), and a sparse file
    // holds billions of them: one line says it for the whole run.
    if (m_zeroCount == 0)
        m_zeroFirst = m_next;
    m_zeroCount += count;
    m_next += count;
}

void RecordDumper::endZeroRun(DumpOutput& out)
{
    if (m_zeroCount == 0)
        return;
    const long long last = m_zeroFirst + m_zeroCount - 1;
    out.problems.push_back(m_zeroCount == 1 ? "record " + std::to_string(m_zeroFirst) + ": every byte is zero"
                                            : "records " + std::to_string(m_zeroFirst) + " to " + std::to_string(last) +
                                                  ": every byte is zero");
    m_zeroCount = 0;
    m_anyProblem = true;
}

void RecordDumper::finish(std::size_t tailBytes, DumpOutput& out)
{
    endZeroRun(out);
    if (tailBytes == 0)
        return;
    out.problems.push_back("the file ends in " + std::to_string(tailBytes) +
                           " bytes of a partial record (a record is " + std::to_string(m_recordSize) + " bytes)");
    m_anyProblem = true;
}

}  // namespace kilu

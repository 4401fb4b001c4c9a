// A record file shown one record at a time, so that a file of any size is shown in constant memory.
#pragma once

#include "tools/RecordDump.h"

#include <cstddef>
#include <cstdint>

namespace kilu {

class RecordDumper {
  public:
    // `target` is a shape file or an answer archive as ClassifyDumpFile names it; `decode` turns the
    // text fields of shape records into UTF-8.
    RecordDumper(const DumpTarget& target, TextDecoder decode);

    // The bytes of one record of the file: ShapeRecordSize, or the rectangle's answer record size.
    std::size_t recordSize() const { return m_recordSize; }

    // The file's next record, recordSize() bytes at `record`: its lines go to out.text, or one line
    // to out.problems. Records of nothing but zero bytes are told as one run, in one line, when the
    // run ends.
    void add(const std::uint8_t* record, DumpOutput& out);
    // The file's next `count` records, all zero bytes (what a hole of a sparse file reads as).
    void addZeroRecords(long long count, DumpOutput& out);
    // The end of the file, after `tailBytes` bytes that make no whole record; a run of zero
    // records and a partial record are reported to out.problems.
    void finish(std::size_t tailBytes, DumpOutput& out);

    // True once any record could not be shown, or the file ended in a partial record.
    bool anyProblem() const { return m_anyProblem; }

  private:
    void endZeroRun(DumpOutput& out);

    DumpTarget m_target;
    TextDecoder m_decode;
    std::size_t m_recordSize = 0;
    long long m_next = 1;       // the number of the next record
    long long m_zeroFirst = 0;  // the first record of the pending run of zero records
    long long m_zeroCount = 0;
    bool m_anyProblem = false;
};

}  // namespace kilu

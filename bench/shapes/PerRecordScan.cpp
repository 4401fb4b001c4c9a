// The record-by-record reading loop of the same-shape scan, as it was.
#include "PerRecordScan.h"

#include "files/RecordFile.h"

#include <array>
#include <cstdint>

namespace kilubench {

using kilu::RecordFile;
using kilu::SameShapeResult;

kilu::SameShapeResult PerRecordSameShapeScan(const kilu::GameState& state)
{
    RecordFile records = RecordFile::openForReading(kilu::ShapeFilePath(state));
    if (!records.isOpen())
        return SameShapeResult::NotStored;
    const long long count = records.recordCount(kilu::ShapeRecordSize);
    if (count < 0)
        return SameShapeResult::ReadError;
    std::array<std::uint8_t, kilu::ShapeRecordSize> bytes{};
    SameShapeResult result = SameShapeResult::NotStored;
    for (long long n = 0; n < count; ++n) {
        const RecordFile::ReadResult read = records.readRecord(n, bytes);
        if (read == RecordFile::ReadResult::Error) {
            result = SameShapeResult::ReadError;
            break;
        }
        // The file shrank under us: the records that are gone were never there.
        if (read == RecordFile::ReadResult::Absent)
            break;
        if (kilu::SameShape(kilu::DecodeShapeRecord(bytes.data()), state)) {
            result = SameShapeResult::Stored;
            break;
        }
    }
    if (!records.close())
        return SameShapeResult::ReadError;
    return result;
}

}  // namespace kilubench

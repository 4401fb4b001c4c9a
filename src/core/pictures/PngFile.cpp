// The PNG container (signature, IHDR, one IDAT, IEND, each chunk with its CRC-32), the zlib stream
// with its Adler-32, and a deflate of one block of the fixed codes whose matches are looked for at
// a few distances only: the pixel before, the byte before and the row above.
#include "pictures/PngFile.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace kilu {
namespace {

constexpr int MinMatch = 3, MaxMatch = 258;

// Deflate's bits, first bit lowest; Huffman codes go highest bit first.
class BitWriter {
  public:
    // Keeps a reference and appends to it, so the vector must outlive the writer.
    explicit BitWriter(std::vector<std::uint8_t>& out) : m_out(out) {}
    void bits(std::uint32_t value, int count)
    {
        for (int k = 0; k < count; ++k)
            bit((value >> k) & 1u);
    }
    void code(std::uint32_t value, int count)
    {
        for (int k = count - 1; k >= 0; --k)
            bit((value >> k) & 1u);
    }
    void flush()
    {
        // Reached from bit() with a full byte and from the end of the stream with a partial one,
        // whose unused high bits stay zero. With nothing pending, no byte is added.
        if (m_used > 0)
            m_out.push_back(m_byte);
        m_byte = 0;
        m_used = 0;
    }

  private:
    void bit(std::uint32_t b)
    {
        m_byte = static_cast<std::uint8_t>(m_byte | (b << m_used));
        if (++m_used == 8)
            flush();
    }
    std::vector<std::uint8_t>& m_out;
    std::uint8_t m_byte = 0;
    int m_used = 0;
};

// A literal or length symbol in the fixed literal/length code.
void FixedSymbol(BitWriter& out, int symbol)
{
    // Each range of symbols has its own code length and first code. Symbol 65 becomes 0x71 in 8
    // bits, and 256, the end of the block, seven zero bits.
    if (symbol < 144)
        out.code(0x30 + symbol, 8);
    else if (symbol < 256)
        out.code(0x190 + symbol - 144, 9);
    else if (symbol < 280)
        out.code(symbol - 256, 7);
    else
        out.code(0xC0 + symbol - 280, 8);
}

// Entry i belongs to symbol 257 + i, and LengthExtra[i] says how many bits follow to reach the
// lengths up to the next base. The bases must stay ascending for the binary search in Match.
constexpr std::array<int, 29> LengthBase{3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                         31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> LengthExtra{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                          2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<int, 30> DistanceBase{1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                                           33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                                           1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<int, 30> DistanceExtra{0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                            6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

void Match(BitWriter& out, int length, int distance)
{
    // The last base not above the length. Length 20 finds base 19 at index 12, so symbol 269 is
    // followed by the value 1 in 2 bits. A length under 3 would have no entry.
    const auto lengthCode = static_cast<std::size_t>(std::upper_bound(LengthBase.begin(), LengthBase.end(), length) -
                                                     LengthBase.begin() - 1);
    FixedSymbol(out, 257 + static_cast<int>(lengthCode));
    out.bits(static_cast<std::uint32_t>(length - LengthBase[lengthCode]), LengthExtra[lengthCode]);
    const auto distanceCode = static_cast<std::size_t>(
        std::upper_bound(DistanceBase.begin(), DistanceBase.end(), distance) - DistanceBase.begin() - 1);
    // Distance codes are plain 5-bit numbers sent highest bit first, unlike their extra bits.
    // Distance 100 finds base 97 at index 13 and sends code 13, then 3 in 5 bits.
    out.code(static_cast<std::uint32_t>(distanceCode), 5);
    out.bits(static_cast<std::uint32_t>(distance - DistanceBase[distanceCode]), DistanceExtra[distanceCode]);
}

// Works greedily: at each place the longest match among the candidate distances is taken at once,
// without checking whether a literal first would allow a longer one.
std::vector<std::uint8_t> Deflate(const std::vector<std::uint8_t>& data, int rowBytes)
{
    std::vector<std::uint8_t> out;
    BitWriter bits(out);
    bits.bits(1, 1);  // the last block
    bits.bits(1, 2);  // of the fixed codes
    const int size = static_cast<int>(data.size());
    const int distances[] = {1, 3, rowBytes};
    for (int at = 0; at < size;) {
        int bestLength = 0, bestDistance = 0;
        for (const int distance : distances) {
            // A match may not reach back before the data's start or beyond deflate's window of
            // 32768 bytes. Very long rows therefore simply go without the row-above candidate.
            if (distance > at || distance > 32768)
                continue;
            const int limit = std::min(MaxMatch, size - at);
            int length = 0;
            // The match may run on into the bytes it is itself producing, because a decoder copies
            // byte by byte. A run of 100 equal bytes at the start becomes one literal and a match
            // of length 99 at distance 1.
            while (length < limit && data[static_cast<std::size_t>(at + length)] ==
                                         data[static_cast<std::size_t>(at + length - distance)])
                ++length;
            // On a tie the earlier candidate stays, and the list puts the short distances, which
            // need fewer extra bits, first.
            if (length > bestLength) {
                bestLength = length;
                bestDistance = distance;
            }
        }
        // Deflate has no symbol for matches shorter than three bytes, so such bytes go out as
        // literals.
        if (bestLength >= MinMatch) {
            Match(bits, bestLength, bestDistance);
            at += bestLength;
        } else {
            FixedSymbol(bits, data[static_cast<std::size_t>(at)]);
            ++at;
        }
    }
    // The end-of-block symbol is required even when there is no data; the flush then pushes out
    // the last partial byte.
    FixedSymbol(bits, 256);
    bits.flush();
    return out;
}

std::uint32_t Crc32(const std::uint8_t* bytes, std::size_t size, std::uint32_t crc = 0)
{
    // Built once, on the first call: entry n is the remainder after the eight bit steps for byte
    // n, so the loop below can take a whole byte at a time.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    // Inverting on entry and on return lets an earlier result be passed as `crc` to carry on over
    // further bytes; the default 0 starts a new sum.
    crc = ~crc;
    for (std::size_t i = 0; i < size; ++i)
        crc = table[(crc ^ bytes[i]) & 0xFFu] ^ (crc >> 8);
    return ~crc;
}

std::uint32_t Adler32(const std::vector<std::uint8_t>& data)
{
    std::uint32_t a = 1, b = 0;
    for (const std::uint8_t byte : data) {
        // Reducing after every byte keeps both sums far from overflow. `b` adds up the running
        // values of `a`, which makes the checksum depend on the order of the bytes.
        a = (a + byte) % 65521u;
        b = (b + a) % 65521u;
    }
    return (b << 16) | a;
}

void BigEndian(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    for (const int shift : {24, 16, 8, 0})
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void Chunk(std::vector<std::uint8_t>& out, std::string_view type, const std::vector<std::uint8_t>& data)
{
    BigEndian(out, static_cast<std::uint32_t>(data.size()));
    // Taken after the length is written, because the CRC covers the type and the data but not the
    // length. An empty chunk still gets a CRC, over its type alone.
    const std::size_t start = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    BigEndian(out, Crc32(out.data() + start, out.size() - start));
}

}  // namespace

std::vector<std::uint8_t> PngBytesOf(ConstPixelView pixels)
{
    // The extra byte is the row's filter type. Deflate gets the same number as the distance to the
    // row above, so the two must agree.
    const int rowBytes = 1 + 3 * pixels.width;
    // Each row: filter 1 (the difference from the pixel to the left), then its bytes.
    std::vector<std::uint8_t> rows;
    rows.reserve(static_cast<std::size_t>(rowBytes) * static_cast<std::size_t>(pixels.height));
    for (int y = 0; y < pixels.height; ++y) {
        rows.push_back(1);
        // Starts again at 0 in each row, since the PNG filter treats the pixel left of the first
        // one as zero.
        Colour left = 0;
        for (int x = 0; x < pixels.width; ++x) {
            const Colour pixel = pixels.row(y)[x];
            // The cast keeps the difference modulo 256, as the filter needs: red 0x10 after 0x20
            // is stored as 0xF0. The shifts never select the top byte, so alpha is dropped.
            for (const int shift : {16, 8, 0})
                rows.push_back(static_cast<std::uint8_t>((pixel >> shift) - (left >> shift)));
            left = pixel;
        }
    }
    // The two-byte zlib header: deflate with a 32K window, and check bits that make 0x7801 a
    // multiple of 31.
    std::vector<std::uint8_t> stream{0x78, 0x01};
    const std::vector<std::uint8_t> deflated = Deflate(rows, rowBytes);
    stream.insert(stream.end(), deflated.begin(), deflated.end());
    // The checksum is taken over the filtered rows before compression, filter bytes included, not
    // over the deflated bytes.
    BigEndian(stream, Adler32(rows));

    std::vector<std::uint8_t> header;
    BigEndian(header, static_cast<std::uint32_t>(pixels.width));
    BigEndian(header, static_cast<std::uint32_t>(pixels.height));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, adaptive filters, no interlace

    std::vector<std::uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Chunk(out, "IHDR", header);
    Chunk(out, "IDAT", stream);
    Chunk(out, "IEND", {});
    return out;
}

}  // namespace kilu

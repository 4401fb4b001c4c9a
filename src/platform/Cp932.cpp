// Code page 932 conversion through Qt's ICU-backed codecs.
#include "platform/Cp932.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace kilu {

// Converts between code page 932 bytes and Qt strings, each direction asking Qt for its
// windows-31j codec first and for Shift_JIS when that one is not available.
QString FromCp932(std::string_view bytes)
{
    QStringDecoder decoder("windows-31j");
    if (!decoder.isValid())
        decoder = QStringDecoder("Shift_JIS");
    return decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

std::string ToCp932(const QString& text)
{
    QStringEncoder encoder("windows-31j");
    if (!encoder.isValid())
        encoder = QStringEncoder("Shift_JIS");
    std::string out;
    // Encode character by character so an unencodable one becomes '?' instead of vanishing.
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A surrogate pair goes to the encoder whole, so a character beyond the basic plane gives
        // one '?' and not two.
        qsizetype length = (text[i].isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        // A new encoder for each character keeps an earlier character's error out of hasError().
        QStringEncoder one("windows-31j");
        if (!one.isValid())
            one = QStringEncoder("Shift_JIS");
        const QByteArray bytes = one.encode(text.mid(i, length));
        if (one.hasError() || bytes.isEmpty())
            out += '?';
        else
            out.append(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        i += length - 1;
    }
    return out;
}

}  // namespace kilu

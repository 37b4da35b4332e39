#pragma once
// The names of the entries in a zip archive as libzip reads them, sorted; none when it cannot be
// opened.

#include <QFile>
#include <QStringList>
#include <zip.h>

namespace lp::test {

inline QStringList entryNames(const QString& archive) {
    QStringList out;
    int err = 0;
    zip_t* za = zip_open(QFile::encodeName(archive).constData(), ZIP_RDONLY, &err);
    if (!za)
        return out;
    for (zip_int64_t i = 0; i < zip_get_num_entries(za, 0); ++i)
        out << QString::fromUtf8(zip_get_name(za, zip_uint64_t(i), 0));
    zip_discard(za);
    out.sort();
    return out;
}

} // namespace lp::test

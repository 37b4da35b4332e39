#pragma once
// The names of the entries in a zip archive as libzip reads them, sorted; none when it cannot be
// opened. And the content of an entry.

#include <QByteArray>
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

// The content of one entry (empty when it is missing).
inline QByteArray entryData(const QString& archive, const QString& name) {
    QByteArray data;
    int err = 0;
    zip_t* za = zip_open(QFile::encodeName(archive).constData(), ZIP_RDONLY, &err);
    if (!za)
        return data;
    zip_stat_t st;
    if (zip_stat(za, name.toUtf8().constData(), 0, &st) == 0) {
        data.resize(qsizetype(st.size));
        if (zip_file_t* f = zip_fopen(za, name.toUtf8().constData(), 0)) {
            zip_fread(f, data.data(), st.size);
            zip_fclose(f);
        }
    }
    zip_discard(za);
    return data;
}

} // namespace lp::test

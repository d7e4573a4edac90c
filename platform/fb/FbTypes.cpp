#include "FbError.h"
#include "FbTypes.h"

#include <algorithm>
#include <cerrno>
#include <iterator>

namespace vyn::fb {

FbError FbError::client(int sqlCode, qint64 gdsCode, const QString &text)
{
    FbError e;
    e.sqlCode = sqlCode;
    e.gdsCode = gdsCode;
    if (gdsCode != 0)
        e.gdsCodes = {gdsCode};
    e.text = text;
    return e;
}

bool FbError::isConnectionLost() const
{
    static const qint64 codes[] = {gds::Shutdown, gds::ConnectionLost, gds::NetworkError, gds::NetReadError,
                                   gds::NetWriteError, gds::LostDbConnection, gds::AttachmentShutdown};
    for (const qint64 code : codes)
        if (hasCode(code))
            return true;
    return false;
}

bool FbError::isDiskFull() const
{
    // ERROR_HANDLE_DISK_FULL, ERROR_DISK_FULL of a Windows server.
    constexpr int kWindowsDiskFull[] = {39, 112};
    if (osErrorOnWindows)
        return std::find(std::begin(kWindowsDiskFull), std::end(kWindowsDiskFull), osError) != std::end(kWindowsDiskFull);
    return osError == ENOSPC || osError == EDQUOT;
}

QString FbError::toString() const
{
    QString result;
    if (!source.isEmpty() || line > 0)
        result += QStringLiteral("%1:%2:%3: ").arg(source).arg(line).arg(column);
    result += text;
    result += QStringLiteral(" [SQL code %1, server code %2]").arg(sqlCode).arg(gdsCode);
    if (!statement.isEmpty())
        result += QStringLiteral("\n") + statement;
    return result;
}

vyn::rtl::FieldDef FbColumn::fieldDef() const
{
    vyn::rtl::FieldDef def;
    def.name = name;
    def.type = type;
    def.size = length;
    def.scale = scale;
    def.required = !nullable;
    return def;
}

QString FbVersion::toString() const
{
    return QStringLiteral("%1.%2.%3.%4").arg(major).arg(minor).arg(release).arg(build);
}

} // namespace vyn::fb

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The second Firebird back-end: the Firebird back-end that names only the statement, not
// the server's error, when a statement fails.

#include "uvynDbTechIBC.h"

class VYN_DATA16_EXPORT TvynDbTechIBX : public TvynDbTechIBC
{
public:
    explicit TvynDbTechIBX(QObject *owner = nullptr);
    ~TvynDbTechIBX() override;

protected:
    QString failureMessage(const QString &sql, const vyn::fb::FbError &error) const override;
};

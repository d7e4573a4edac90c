// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TvynIbcTransaction: a Firebird transaction carried as an object through a parameter map, e.g. as
// the object "TRANSACTION" of GET_QUERY, which then opens its query in that transaction.

#include "pkgTarvo_export.h"

#include <QObject>
#include <memory>

namespace vyn::fb {
class FbTransaction;
}

class PKGTARVO_EXPORT TvynIbcTransaction : public QObject
{
    Q_OBJECT
public:
    explicit TvynIbcTransaction(const vyn::fb::FbTransaction &transaction, QObject *parent = nullptr);
    ~TvynIbcTransaction() override;

    vyn::fb::FbTransaction transaction() const;

private:
    std::unique_ptr<vyn::fb::FbTransaction> m_transaction;
};

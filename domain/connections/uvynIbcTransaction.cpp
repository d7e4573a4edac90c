// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynIbcTransaction.h"

#include "FbTransaction.h"

TvynIbcTransaction::TvynIbcTransaction(const vyn::fb::FbTransaction &transaction, QObject *parent)
    : QObject(parent),
      m_transaction(std::make_unique<vyn::fb::FbTransaction>(transaction))
{}

// Defined here, where FbTransaction is a complete type: unique_ptr could not delete it in the
// header, which only forward-declares the class.
TvynIbcTransaction::~TvynIbcTransaction() = default;

vyn::fb::FbTransaction TvynIbcTransaction::transaction() const
{
    return *m_transaction;
}

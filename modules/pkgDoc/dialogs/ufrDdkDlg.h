// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrDdkDlg (DI_DDK): the read-only tree of documents a batch, a document line or a document went
// through (" · HISTORIA ROZCHODU PARTII · "), as the tree builder left it for the current login in
// DRZEWO_DOKUMENTOW_TEMP, read once through V_DRZEWO_DOKUMENTOW_TEMP. Rows whose parent FK_DDK_DDK
// is -1 are the top level; each level in the order of the registration date. A query that cannot be
// opened makes the opener answer -1 without a window.

#include "uxfrDialog.h"

#include <memory>

namespace vyn::fb {
class FbQuery;
class FbTransaction;
}   // namespace vyn::fb
namespace vyn::rtl {
class DataSource;
}
namespace vyn::widgets {
class TreeList;
}

class TfrDdkDlg : public TxfrDialog
{
    Q_OBJECT
public:
    // Throws when the tree cannot be read (the opener answers -1).
    TfrDdkDlg(TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrDdkDlg() override;

    std::unique_ptr<vyn::fb::FbTransaction> trDdk;
    std::unique_ptr<vyn::fb::FbQuery> iqDdk;
    std::unique_ptr<vyn::rtl::DataSource> dsDdk;
    vyn::widgets::TreeList *tlDdk = nullptr;
};

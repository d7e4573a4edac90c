// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrDewUwagiEdc: a small edit form that changes only the remarks of a document header. The
// opener of MI_DEWUWAGI builds it with the identifier of the document register (MI_DEW), so it
// reads and saves the header row through the document logic object; the document's code is shown
// for orientation and cannot be changed.

#include "pkgXTarvo_export.h"
#include "uxfrEdycja.h"

namespace vyn::widgets {
class LabelEdit;
class MemoEdit;
class TextEdit;
}   // namespace vyn::widgets

class PKGXTARVO_EXPORT TfrDewUwagiEdc : public TxfrEdycja
{
    Q_OBJECT

public:
    TfrDewUwagiEdc(int idx, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrDewUwagiEdc() override;

    void PrzypiszKontrolki() override;

    vyn::widgets::TextEdit *edNumer = nullptr;
    vyn::widgets::MemoEdit *meUwagi = nullptr;
    vyn::widgets::LabelEdit *laFk_Dkm = nullptr;
    vyn::widgets::LabelEdit *laFk_Mgz = nullptr;
};

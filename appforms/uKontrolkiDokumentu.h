// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pieces the document forms of this library share (private to it): an editor of a kind, and the
// controls every document form has: the code shown read-only, the remarks and the two hidden keys.

#include "EditItem.h"
#include "EditorTypes.h"

namespace vyn::appforms {

template <class T>
T *edytor(const char *nazwa, vyn::widgets::EditKind rodzaj)
{
    return vyn::widgets::createEditorAs<T>(
        std::make_shared<vyn::widgets::EditItem>(QString::fromLatin1(nazwa), rodzaj));
}

struct KontrolkiDokumentu
{
    vyn::widgets::TextEdit *edNumer;
    vyn::widgets::MemoEdit *meUwagi;
    vyn::widgets::LabelEdit *laFk_Dkm;
    vyn::widgets::LabelEdit *laFk_Mgz;
};

// Made without a parent: the caller places them in its layout.
inline KontrolkiDokumentu kontrolkiDokumentu()
{
    using namespace vyn::widgets;
    KontrolkiDokumentu k{edytor<TextEdit>("edNumer", EditKind::Text), edytor<MemoEdit>("meUwagi", EditKind::Memo),
                         edytor<LabelEdit>("laFk_Dkm", EditKind::Label),
                         edytor<LabelEdit>("laFk_Mgz", EditKind::Label)};
    k.edNumer->setEnabled(false);
    k.edNumer->setFocusPolicy(Qt::NoFocus);
    k.laFk_Dkm->hide();
    k.laFk_Mgz->hide();
    return k;
}

}   // namespace vyn::appforms

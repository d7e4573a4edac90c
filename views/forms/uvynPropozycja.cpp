// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynPropozycja.h"

#include "EditorTypes.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <utility>

namespace vyn::views {

namespace {

// Puts a proposed text into an editor's line edit and watches that field through an event filter
// until the user takes the text over. ProponujTekst finds or creates the filter of the field and
// hands it the text. The filter then selects the whole proposal on focus and before a typed
// character, and steps aside once the text differs or the user has placed the cursor.
const char *const kNazwa = "vynPropozycja";

class Propozycja : public QObject
{
public:
    explicit Propozycja(QLineEdit *pole) : QObject(pole), m_pole(pole)
    {
        setObjectName(QLatin1String(kNazwa));
        pole->installEventFilter(this);
    }

    void ustaw(const QString &tekst)
    {
        m_tekst = tekst;
        m_dotknieta = false;
        m_klikniecieWchodzi = false;
        m_pole->setText(tekst);
    }

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        // Once the proposal is touched or the field holds another text, events pass unchanged; a
        // new call of ustaw starts the watch again.
        if (m_dotknieta || m_pole->text() != m_tekst)
            return false;
        switch (e->type()) {
        case QEvent::FocusIn:
            m_pole->selectAll();
            m_klikniecieWchodzi = static_cast<QFocusEvent *>(e)->reason() == Qt::MouseFocusReason;
            break;
        case QEvent::MouseButtonPress:
            // The click that brought the focus keeps the proposal selected (the press would place
            // the cursor); a later click into the field places it: the user edits the proposal.
            if (std::exchange(m_klikniecieWchodzi, false))
                return true;
            m_dotknieta = true;
            break;
        case QEvent::KeyPress: {
            const auto *k = static_cast<QKeyEvent *>(e);
            // Enter, the arrows, Delete and Ctrl or Alt combinations do not count as typing, so
            // they mark the proposal as taken over.
            const bool pisze = !k->text().isEmpty() && k->text().at(0).isPrint()
                && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
            // The filter sees the key before the field does, so the typed character replaces this
            // selection: with "Bolt" proposed, "N" leaves just "N".
            if (pisze)
                m_pole->selectAll();
            else if (k->key() != Qt::Key_Tab && k->key() != Qt::Key_Backtab && k->key() != Qt::Key_Shift)
                m_dotknieta = true;
            break;
        }
        default: break;
        }
        return false;
    }

private:
    QLineEdit *m_pole;
    QString m_tekst;
    bool m_dotknieta = false;
    bool m_klikniecieWchodzi = false;   // the focus came with a mouse press still to arrive
};

}   // namespace

void ProponujTekst(vyn::widgets::EditorWidget *edytor, const QString &tekst)
{
    auto *pole = edytor ? qobject_cast<QLineEdit *>(edytor->inputWidget()) : nullptr;
    // An editor without a line edit gets the text with no filter; a null editor is left alone.
    if (!pole) {
        if (auto *t = qobject_cast<vyn::widgets::TextEditBase *>(edytor))
            t->setText(tekst);
        return;
    }
    auto *p = pole->findChild<Propozycja *>(QLatin1String(kNazwa), Qt::FindDirectChildrenOnly);
    if (!p)
        p = new Propozycja(pole);
    p->ustaw(tekst);
}

}   // namespace vyn::views

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A command's modal windows answered by what each one is, in whatever order the program opens them:
// the class of the window's list frame, else of the window itself, picks its step. Every window is
// noted ("Class: title") and photographed; one without a step is noted "(nieznane)" and cancelled,
// so a walk that meets an unexpected window says which.
//
//     dzien::OknaPrzebiegu okna;
//     okna.krok("TfrDewZatwierdzDlg", [](QWidget *o) { dzien::nacisnij(o, "btZatwierdz"); });
//     okna.uruchom("paragon", [&] { desk->btPrg->click(); });
//     EXPECT_EQ(okna.nieznane(), 0) << okna.tekst();

#include "DialogAnswers.h"
#include "uxfmListaBazowa.h"
#include "uxfrLista.h"

#include <QCoreApplication>
#include <QWidget>
#include <functional>
#include <map>

namespace dzien {

class OknaPrzebiegu
{
public:
    using Krok = std::function<void(QWidget *)>;

    // The step of windows of that class (list frame's or window's); a later one replaces it.
    void krok(const QString &klasa, Krok krok) { m_kroki[klasa] = std::move(krok); }

    // Runs the command; at most `okien` windows are answered.
    void uruchom(const QString &nazwa, const std::function<void()> &polecenie, int okien = 24)
    {
        m_okna.clear();
        m_nieznane = 0;
        DialogAnswers odpowiedzi;
        for (int i = 0; i < okien; ++i)
            odpowiedzi.then([this, nazwa](QWidget *o) { odpowiedz(nazwa, o); });
        polecenie();
        QCoreApplication::processEvents();
        m_nieodpowiedziane = odpowiedzi.unanswered();
    }

    const QStringList &okna() const { return m_okna; }
    int nieznane() const { return m_nieznane; }
    // Windows left open by their step, or with no step left.
    int nieodpowiedziane() const { return m_nieodpowiedziane; }
    QString tekst() const { return m_okna.join(u'\n'); }

    static TxfmListaBazowa *ramka(QWidget *okno)
    {
        auto *lista = qobject_cast<TxfrLista *>(okno);
        return lista ? lista->RamkaAktywna : nullptr;
    }

private:
    void odpowiedz(const QString &nazwa, QWidget *o)
    {
        QCoreApplication::processEvents();
        TxfmListaBazowa *r = ramka(o);
        const QString klasa = QString::fromLatin1(r ? r->metaObject()->className() : o->metaObject()->className());
        m_okna << klasa + QStringLiteral(": ") + (r ? r->getTitle() : o->windowTitle());
        o->grab().save(
            QStringLiteral("%1_%2_%3.png").arg(nazwa).arg(m_okna.size(), 2, 10, QLatin1Char('0')).arg(klasa));
        if (const auto it = m_kroki.find(klasa); it != m_kroki.end()) {
            it->second(o);
            return;
        }
        m_okna.back() += QStringLiteral(" (nieznane)");
        ++m_nieznane;
    }

    std::map<QString, Krok> m_kroki;
    QStringList m_okna;
    int m_nieznane = 0;
    int m_nieodpowiedziane = 0;
};

}   // namespace dzien

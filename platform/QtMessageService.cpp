#include "platform/QtMessageService.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPixmap>
#include <map>
#include <utility>

#include "platform/Unseen.h"

namespace bw {

namespace {

// The box pictures of the run, one per kind and pixel ratio, kept by the
// application object: every box service of the process shares them, and
// they go with the application.
class BoxPictures : public QObject {
public:
    using QObject::QObject;
    std::map<std::pair<int, qreal>, QPixmap> pictures;

    // Found among the application object's children, made there the first
    // time: the process keeps no state of its own beside the application.
    static BoxPictures& ofTheRun()
    {
        QCoreApplication* app = QCoreApplication::instance();
        const QString nome = QStringLiteral("bw_box_pictures");
        if (QObject* kept = app->findChild<QObject*>(nome, Qt::FindDirectChildrenOnly))
            return *static_cast<BoxPictures*>(kept);
        auto* made = new BoxPictures(app);
        made->setObjectName(nome);
        return *made;
    }
};

QMessageBox::Icon qtIcon(Icon icon)
{
    switch (icon) {
    case Icon::Critical: return QMessageBox::Critical;
    case Icon::Question: return QMessageBox::Question;
    case Icon::Exclamation: return QMessageBox::Warning;
    case Icon::Information: return QMessageBox::Information;
    case Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

// The box's icon: the desktop's picture for its kind, looked up in the
// style (and the icon theme) at the first box of that kind and kept.
void SetIcon(QMessageBox& box, Icon icon)
{
    const QMessageBox::Icon tipo = qtIcon(icon);
    if (tipo == QMessageBox::NoIcon)
        return;
    auto& pictures = BoxPictures::ofTheRun().pictures;
    const std::pair<int, qreal> chiave{int(tipo), box.devicePixelRatio()};
    auto it = pictures.find(chiave);
    if (it == pictures.end()) {
        box.setIcon(tipo);
        it = pictures.emplace(chiave, box.iconPixmap()).first;
    }
    box.setIconPixmap(it->second);
}

// A box with every button and the printable characters, laid out and drawn
// unseen: its style, fonts, glyphs and layout code are ready for the first
// box the builder sees.
void DrawABoxUnseen()
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Basswright"), PrintableCharacters(),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok | QMessageBox::Cancel);
    SetIcon(box, Icon::Question);
    box.setDefaultButton(QMessageBox::Yes);
    box.adjustSize();
    DrawUnseen(box);
}

}  // namespace

void PrepareMessageBoxesAhead()
{
    std::vector<std::function<void()>> steps;
    for (const Icon kind : {Icon::Question, Icon::Information, Icon::Exclamation, Icon::Critical})
        steps.push_back([kind] {
            QMessageBox box;
            SetIcon(box, kind);
        });
    steps.push_back(DrawABoxUnseen);
    RunAheadInSteps(std::move(steps));
}

Answer QtMessageService::show(const std::string& text, const std::string& title, Icon icon,
                              Buttons buttons)
{
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title), QString::fromStdString(text),
                    QMessageBox::NoButton, QApplication::activeWindow());
    SetIcon(box, icon);
    switch (buttons) {
    case Buttons::OK:
        box.setStandardButtons(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
        break;
    case Buttons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        break;
    case Buttons::YesNoCancel:
        // The close box of this box answers Cancel.
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    }
    switch (box.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Cancel: return Answer::Cancel;
    default: break;
    }
    return buttons == Buttons::YesNoCancel ? Answer::Cancel : Answer::OK;
}

std::optional<std::string> QtMessageService::input(const std::string& prompt,
                                                   const std::string& title,
                                                   const std::string& initial)
{
    bool ok = false;
    const QString text =
        QInputDialog::getText(QApplication::activeWindow(), QString::fromStdString(title),
                              QString::fromStdString(prompt), QLineEdit::Normal,
                              QString::fromStdString(initial), &ok);
    if (!ok)
        return std::nullopt;
    return text.toStdString();
}

}  // namespace bw

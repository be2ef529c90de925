#include "app/application.h"
#include "clock/timertypes.h"
#include "core/db.h"
#include "core/msgbox.h"
#include "core/settings.h"

#include <QStyleFactory>

int main(int argc, char* argv[]) {
    Application app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    RegisterTimerMetaTypes();

    if (!Settings::Init()) {
        return 1;
    }
    if (!Db::Initialize()) {
        MsgBox::ShowCritical(nullptr, QStringLiteral("Error when initialize database."));
        return 1;
    }

    // No match can be opened yet: end as a cancelled start dialog does.
    return 1;
}

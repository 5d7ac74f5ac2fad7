#include "FormPersistence.h"

#include <QObject>
#include <QWidget>

#include "HelpLineTarget.h"

namespace shell {

namespace {

constexpr const char *kKeeperName = "qsfrm";

class MinimalFormPersistence : public FormPersistence {
public:
    void SetUp(const FormPersistenceSettings &settings) override { settings_ = settings; }
    const FormPersistenceSettings &Settings() const override { return settings_; }
    // The window system places and sizes the form; nothing is stored between showings.
    void LoadSize(QWidget *) override {}
    void SetDefaultPosition(QWidget *) override {}
    void LoadPosition(QWidget *) override {}
    void HostLoaded(QWidget *) override {}
    void HostUnloading(QWidget *) override {
        // A field left only by closing its window never puts the help line back itself.
        if (settings_.HelpLine)
            settings_.HelpLine->Text(settings_.HelpLine->DefaultText());
    }

private:
    FormPersistenceSettings settings_;
};

// Owns a form's keeper as a child of the form, so it ends with the form.
class KeeperHolder : public QObject {
public:
    KeeperHolder(QWidget *form, std::unique_ptr<FormPersistence> keeper)
        : QObject(form), keeper_(std::move(keeper)) {
        setObjectName(QString::fromLatin1(kKeeperName));
    }
    FormPersistence &keeper() const { return *keeper_; }

private:
    std::unique_ptr<FormPersistence> keeper_;
};

FormPersistenceFactory &Factory() {
    static FormPersistenceFactory factory;
    return factory;
}

KeeperHolder *HolderOf(const QWidget *form) {
    if (!form)
        return nullptr;
    for (QObject *child : form->children())
        if (auto *holder = dynamic_cast<KeeperHolder *>(child))
            return holder;
    return nullptr;
}

} // namespace

FormPersistenceFactory InstallFormPersistenceFactory(FormPersistenceFactory factory) {
    FormPersistenceFactory previous = std::move(Factory());
    Factory() = std::move(factory);
    return previous;
}

FormPersistence &AttachFormPersistence(QWidget *form) {
    if (KeeperHolder *holder = HolderOf(form))
        return holder->keeper();
    std::unique_ptr<FormPersistence> keeper;
    if (Factory())
        keeper = Factory()(form);
    if (!keeper)
        keeper = std::make_unique<MinimalFormPersistence>();
    return (new KeeperHolder(form, std::move(keeper)))->keeper();
}

FormPersistence *FormPersistenceOf(const QWidget *form) {
    KeeperHolder *holder = HolderOf(form);
    return holder ? &holder->keeper() : nullptr;
}

} // namespace shell

#pragma once

#include <QMetaMethod>
#include <QMetaProperty>
#include <QObject>
#include <QPointer>

// A binding of one control to one named Qt property of a target object: the
// control is loaded from the property when the binding is made and whenever
// the property's notify signal fires, and the user's changes are written back.
// Both ends are guarded pointers, so the binding outlives either safely and
// does nothing once one of them is gone. A binding belongs to the parent given
// to its constructor (normally the panel that holds the control).
//
// The typed subclasses supply two slots: the control's change handler and
// slotPropertyChanged(), and call bind() from their constructors (it cannot
// run here, as it calls into the subclass).
template <typename T> class PE_TypeControl : public QObject
{
public:
    ~PE_TypeControl() override = default;

protected:
    PE_TypeControl(T *control, QObject *target, QObject *parent)
        : QObject(parent)
        , control(control)
        , target(target)
    {
        Q_ASSERT(target);
    }

    // Looks the property up, loads the control once, follows the property's
    // notify signal and finally lets the caller connect the control.
    template <typename Load> void bind(const char *propertyName, Load load)
    {
        if (target) {
            const QMetaObject *meta = target->metaObject();
            const int index = meta->indexOfProperty(propertyName);
            if (index != -1)
                property = meta->property(index);
        }
        load();
        if (target && property.hasNotifySignal()) {
            const int slot = metaObject()->indexOfSlot("slotPropertyChanged()");
            Q_ASSERT(slot != -1);
            QObject::connect(target, property.notifySignal(), this, metaObject()->method(slot));
        }
    }

    bool alive() const { return control && target; }
    // The property's type id (QMetaType::Bool, Int, Double, QPointF, QColor),
    // or 0 when the target has no property of that name.
    int propertyType() const { return property.isValid() ? property.metaType().id() : 0; }

    QPointer<T> control;
    QPointer<QObject> target;
    QMetaProperty property;
};

#pragma once
// A control array: controls of one kind indexed as the windows number them,
// named "Name(i)", with one handler that takes the index.
#include <QAbstractButton>
#include "platform/ui/ListBox.h"

#include <QComboBox>
#include <QString>
#include <QWidget>
#include <functional>
#include <map>
#include <stdexcept>

namespace ui {

inline QString arrayName(const QString &name, int index)
{
    return name + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

template <class T>
class ControlArray {
public:
    explicit ControlArray(QString name) : name_(std::move(name)) {}
    ControlArray(const ControlArray &) = delete;
    ControlArray &operator=(const ControlArray &) = delete;

    // Creates control `index` as a child of `parent` and names it.
    T *add(int index, QWidget *parent)
    {
        T *c = nullptr;
        if constexpr (std::is_same_v<T, QComboBox>)
            c = new ListBox(parent); // lists of catalogue items show their words alone
        else
            c = new T(parent);
        adopt(index, c);
        return c;
    }
    // Takes a control created elsewhere into the array.
    void adopt(int index, T *c)
    {
        c->setObjectName(arrayName(name_, index));
        items_[index] = c;
        connectHandler(index, c);
    }
    bool has(int index) const { return items_.count(index) != 0; }
    T *operator[](int index) const
    {
        auto it = items_.find(index);
        if (it == items_.end())
            throw std::out_of_range("control array index");
        return it->second;
    }
    T *at(int index) const { return (*this)[index]; }
    const std::map<int, T *> &items() const { return items_; }
    const QString &name() const { return name_; }
    int lowerBound() const { return items_.empty() ? 0 : items_.begin()->first; }
    int upperBound() const { return items_.empty() ? -1 : items_.rbegin()->first; }

    // One handler for the whole array: clicks of buttons, choices of lists.
    void onClick(std::function<void(int)> handler) { handler_ = std::move(handler); }

private:
    void connectHandler(int index, T *c)
    {
        if constexpr (std::is_base_of_v<QAbstractButton, T>) {
            QObject::connect(c, &QAbstractButton::clicked, c, [this, index] {
                if (handler_)
                    handler_(index);
            });
        } else if constexpr (std::is_base_of_v<QComboBox, T>) {
            QObject::connect(c, qOverload<int>(&QComboBox::currentIndexChanged), c, [this, index](int) {
                if (handler_)
                    handler_(index);
            });
        }
    }

    QString name_;
    std::map<int, T *> items_;
    std::function<void(int)> handler_;
};

} // namespace ui

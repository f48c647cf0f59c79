#pragma once

#include <vector>

namespace gm {

// Walks the caller's list, which may grow or shrink meanwhile: Reset, then MoveNext and Current in a loop.
template <class T>
class Iterator {
public:
    explicit Iterator(const std::vector<T>& list) : _list(&list) {}

    int Index() const { return _index; }
    bool IsFirst() const { return _index == 0; }
    bool IsLast() const { return _index + 1 == std::ssize(*_list); }
    const T& First() const { return _list->at(0); }
    const T& Last() const { return _list->at(_list->size() - 1); }

    // Read from the list once for each step.
    const T& Current() {
        if (_isChangeCur)
            _current = _list->at(_index);
        _isChangeCur = false;
        return _current;
    }

    // False at the end of the list.
    bool MoveNext() {
        if (++_index >= std::ssize(*_list))
            return false;
        _isChangeCur = true;
        return true;
    }

    void Reset() {
        _index = -1;
        _isChangeCur = true;
    }

private:
    const std::vector<T>* _list;
    int _index = -1;
    T _current{};
    bool _isChangeCur = true;
};

} // namespace gm

#pragma once
// The one implementation of a device service the program (or a test) made last and that still
// exists: a base of the service's interface, reached as T::current().
namespace rt::native {

template <class T>
class CurrentInstance {
public:
    static T* current() { return static_cast<T*>(slot()); }

protected:
    // Kept as the base: while this base is made or destroyed there is no T to point at.
    CurrentInstance() { slot() = this; }
    ~CurrentInstance() {
        if (slot() == this) slot() = nullptr;
    }

private:
    static CurrentInstance*& slot() {
        static CurrentInstance* instance = nullptr;
        return instance;
    }
};

}  // namespace rt::native

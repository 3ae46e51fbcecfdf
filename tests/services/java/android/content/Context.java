package android.content;

// Stand-in for the platform's context: only its identity matters to the bridge.
public class Context {
    private final String name;

    public Context(String name) {
        this.name = name;
    }

    @Override
    public String toString() {
        return name;
    }
}
